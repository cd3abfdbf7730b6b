#pragma once

#include "plugins/Protocols.h"

namespace kelvarin::plugin::user {

/// The typed face of the Facebook user plugin: identity, permissions and the Graph API.
class FacebookProtocolUser : public plugins::UserProtocol {
public:
    enum class HttpMethod { Get, Post, Delete };

    void configureUser() const { configureDeveloperInfo({}); }

    /// The plugin's method takes no callback, so one that is given here is never called.
    void loginWithReadPermissions(const std::string& permissions, const Callback& = {}) const;
    void loginWithPublishPermissions(const std::string& permissions, const Callback& = {}) const;

    std::string getUserID() const { return call<std::string>("getUserID"); }
    std::string getUserFullName() const { return call<std::string>("getUserFullName"); }
    std::string getUserFirstName() const { return call<std::string>("getUserFirstName"); }
    std::string getUserLastName() const { return call<std::string>("getUserLastName"); }
    std::string getUserAvatarUrl() const { return call<std::string>("getUserAvatarUrl"); }

    void graphRequest(const std::string& path, const plugins::StringMap& parameters,
                      Callback callback) const;
    void api(const std::string& path, HttpMethod method, const plugins::StringMap& parameters,
             Callback callback) const;
};

} // namespace kelvarin::plugin::user

namespace kelvarin::plugin::share {

/// The typed face of the Facebook share plugin: the fan page, invitations and game requests.
class FacebookProtocolShare : public plugins::ShareProtocol {
public:
    void likeFanpage(const std::string& page) const { call("likeFanpage", {page}); }
    void openInviteDialog(const plugins::StringMap& info, Callback callback) const;
    /// Does nothing with a plugin that lacks the method.
    void sendGameRequest(const plugins::StringMap& info, Callback callback) const;
};

} // namespace kelvarin::plugin::share
