/*
 * Creates the one plugin manager on first use and registers the plugins with the framework. The
 * constructor first goes through the kinds, storing each name under its enum code and registering
 * it with the kind's general protocol, and then registers four of those names again with their own
 * typed classes. Destroying the manager also ends the framework.
 */
#include "plugin-layer/KelvarinPluginManager.h"

#include "plugin-layer/AdmobProtocolAds.h"
#include "plugin-layer/FacebookProtocols.h"
#include "plugin-layer/GoogleProtocolAnalytics.h"

namespace kelvarin::plugin {
namespace {

KelvarinPluginManager* instance = nullptr;

} // namespace

KelvarinPluginManager* KelvarinPluginManager::getInstance() {
    if (!instance) {
        instance = new KelvarinPluginManager;
    }
    return instance;
}

void KelvarinPluginManager::end() {
    // The pointer is cleared before the destructor runs. A second call deletes null, which does
    // nothing, and a later getInstance builds a new manager.
    delete std::exchange(instance, nullptr);
}

template <class Type, class KindProtocol>
void KelvarinPluginManager::registerKind(std::initializer_list<const char*> namesByCode) {
    for (int code = 0; const char* name : namesByCode) {
        // The code is the position in the list, so the names must stand in the order of the enum:
        // AdsAdmob gets 1. A name put in the middle shifts all that follow.
        PluginTypes<Type>::registeredPlugins[static_cast<Type>(code++)] = name;
        framework_.registerPlugin<KindProtocol>(name);
    }
}

KelvarinPluginManager::KelvarinPluginManager() : framework_(plugins::manager()) {
    registerKind<AnalyticsPluginType, plugins::AnalyticsProtocol>(
        {"AnalyticsFlurry", "AnalyticsGoogle"});
    registerKind<AdsPluginType, plugins::AdsProtocol>({"AdsColony", "AdsAdmob", "AdsChartboost",
                                                       "AdsFacebook", "AdsFlurry", "AdsVungle",
                                                       "AdsUnity"});
    registerKind<BaaSPluginType, Protocol>({"BaaSBaasbox", "BaaSParse"});
    registerKind<DataPluginType, Protocol>({"DataGooglePlay"});
    registerKind<SocialPluginType, Protocol>(
        {"SocialFacebook", "SocialGameCenter", "SocialGooglePlay"});
    registerKind<UserPluginType, plugins::UserProtocol>(
        {"UserFacebook", "UserGameCenter", "UserGooglePlay", "UserGooglePlus", "UserGoogleSignIn"});
    registerKind<SharePluginType, plugins::ShareProtocol>({"ShareFacebook", "ShareGooglePlus"});

    framework_.registerPlugin<analytics::GoogleProtocolAnalytics>(
        getPluginName(AnalyticsPluginType::Google));
    framework_.registerPlugin<ads::AdmobProtocolAds>(getPluginName(AdsPluginType::Admob));
    framework_.registerPlugin<user::FacebookProtocolUser>(getPluginName(UserPluginType::Facebook));
    framework_.registerPlugin<share::FacebookProtocolShare>(
        getPluginName(SharePluginType::Facebook));
}

KelvarinPluginManager::~KelvarinPluginManager() {
    framework_.end();
}

} // namespace kelvarin::plugin
