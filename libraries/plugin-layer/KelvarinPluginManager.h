#pragma once

#include "plugin-layer/PluginTypes.h"
#include "plugins/Manager.h"

namespace kelvarin::plugin {

/// Loads and unloads plugins by kind. A plugin that has a facade is loaded into an object of the
/// facade's class. A load gives null when the plugin can't be had.
class KelvarinPluginManager {
public:
    using Protocol = plugins::Protocol;

    static KelvarinPluginManager* getInstance();
    /// Unloads every plugin and destroys the manager.
    static void end();

    virtual ~KelvarinPluginManager();

    /// Null for a code that names no plugin.
    template <class Type>
    const char* getPluginName(Type type) const {
        const auto& names = PluginTypes<Type>::registeredPlugins;
        const auto found = names.find(type);
        return found != names.end() ? found->second.c_str() : nullptr;
    }

    Protocol* loadAnalyticsPlugin(AnalyticsPluginType type) { return load(type); }
    Protocol* loadAdsPlugin(AdsPluginType type) { return load(type); }
    Protocol* loadDataPlugin(DataPluginType type) { return load(type); }
    Protocol* loadSocialPlugin(SocialPluginType type) { return load(type); }
    Protocol* loadUserPlugin(UserPluginType type) { return load(type); }
    Protocol* loadBaaSPlugin(BaaSPluginType type) { return load(type); }
    Protocol* loadSharePlugin(SharePluginType type) { return load(type); }

    void unloadAnalyticsPlugin(AnalyticsPluginType type) { unload(type); }
    void unloadAdsPlugin(AdsPluginType type) { unload(type); }
    void unloadDataPlugin(DataPluginType type) { unload(type); }
    void unloadSocialPlugin(SocialPluginType type) { unload(type); }
    void unloadUserPlugin(UserPluginType type) { unload(type); }
    void unloadBaaSPlugin(BaaSPluginType type) { unload(type); }
    void unloadSharePlugin(SharePluginType type) { unload(type); }

private:
    KelvarinPluginManager();

    template <class Type, class KindProtocol>
    void registerKind(std::initializer_list<const char*> namesByCode);

    Protocol* load(auto type) { return framework_.loadPlugin(getPluginName(type)); }
    void unload(auto type) { framework_.unloadPlugin(getPluginName(type)); }

    plugins::Manager& framework_;
};

/// A loaded plugin as its facade. One that failed to load gives a facade without a peer, on which
/// every operation is safe and does nothing.
template <class Facade>
engine::Handle<Facade> facadeOf(plugins::Protocol* loaded) {
    auto* facade = dynamic_cast<Facade*>(loaded);
    return facade ? facade : engine::make<Facade>();
}

} // namespace kelvarin::plugin
