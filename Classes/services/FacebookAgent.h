/*
 * Declares the Facebook side of the social controller, answering account queries straight from the
 * user plugin.
 */
#pragma once

#include "engine/core/Handle.h"
#include "plugin-layer/FacebookProtocols.h"
#include "services/SocialController.h"

namespace vorlisk {

/// The player's Facebook account, through the user and share plugins.
class FacebookAgent : public SocialController {
public:
    /// Null when either plugin is missing.
    static FacebookAgent* create() { return engine::makeInitialized<FacebookAgent>(); }

    bool init() override;

    // This and the calls below use the plugins without a null check, so they are valid only after
    // init has succeeded, which create ensures by giving null otherwise.
    bool isLoggedIn() override { return user_->isLoggedIn(); }
    void login() override;
    void logout() override;

    std::string getUserID() override { return user_->getUserID(); }
    std::string getFullName() override { return user_->getUserFullName(); }
    std::string getAvatarUrl() override { return user_->getUserAvatarUrl(); }
    std::string getAccessToken() override { return user_->getAccessToken(); }

    void postStatus() override;
    // This and the fan page call are accepted but do nothing.
    void postOnFacebook(int, int) override {}
    void likeFacebookFanpage(const std::string&) override {}

private:
    // Both are filled by init and are null until then.
    engine::Handle<kelvarin::plugin::user::FacebookProtocolUser> user_;
    engine::Handle<kelvarin::plugin::share::FacebookProtocolShare> share_;
};

} // namespace vorlisk
