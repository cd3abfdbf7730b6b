/*
 * Connects the game to the Facebook user and share plugins and turns their result codes into
 * custom events. Login, logout and sharing return at once with no result; listeners learn the
 * outcome from the event.
 */
#include "services/FacebookAgent.h"

#include "Settings.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "plugin-layer/KelvarinPluginManager.h"

namespace vorlisk {
namespace {

using plugins::ShareResult;
using plugins::UserResult;

// Any code other than the given success code is announced as a failure. The event name is captured
// as a bare pointer, so it must outlive the callback, and the data lives on the stack, so
// listeners may use it only during the dispatch.
plugins::UserProtocol::Callback announceAs(const char* event, SocialType type, UserResult success) {
    return [=](int code, const std::string&) {
        const SocialEventData data{type, static_cast<UserResult>(code) == success};
        engine::events().dispatchCustomEvent(event, &data);
    };
}

// Failed and cancelled shares both announce false; other codes announce nothing.
void announceShare(int code, const plugins::StringMap&, const std::string&) {
    const auto result = static_cast<ShareResult>(code);
    const bool shared = result == ShareResult::Shared;
    if (shared || result == ShareResult::Failed || result == ShareResult::Cancelled) {
        engine::events().dispatchCustomEvent(FacebookSharedEvent, &shared);
    }
}

} // namespace

bool FacebookAgent::init() {
    using namespace kelvarin::plugin;
    auto* manager = KelvarinPluginManager::getInstance();
    user_ = dynamic_cast<user::FacebookProtocolUser*>(
        manager->loadUserPlugin(UserPluginType::Facebook));
    share_ = dynamic_cast<share::FacebookProtocolShare*>(
        manager->loadSharePlugin(SharePluginType::Facebook));
    // A failed cast leaves user_ null, so it is tested before isLoggedIn dereferences it.
    if (user_ && isLoggedIn()) {
        engine::log::debug("FACEBOOK - User ID: %s", getUserID());
    }
    return user_ && share_;
}

void FacebookAgent::login() {
    user_->login(announceAs(SocialLoginEvent, getType(), UserResult::LoggedIn));
}

void FacebookAgent::logout() {
    user_->logout(announceAs(SocialLogoutEvent, getType(), UserResult::LoggedOut));
}

void FacebookAgent::postStatus() {
    const plugins::StringMap status{{"link", settings::StoreUrl},
                                    {"picture", settings::PromotionPictureUrl},
                                    {"description", "Say some thing"}};
    share_->share(status, announceShare);
}

} // namespace vorlisk
