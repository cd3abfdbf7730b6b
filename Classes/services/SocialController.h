#pragma once

#include "engine/core/Object.h"
#include "services/SocialEvents.h"

#include <string>

namespace vorlisk {

/// The player's account on one social network. Results arrive as the events of SocialEvents.h.
class SocialController : public engine::Object {
public:
    virtual bool init() = 0;

    virtual SocialType getType() const { return type_; }
    virtual void setType(SocialType type) { type_ = type; }

    virtual bool isLoggedIn() = 0;
    virtual void login() = 0;
    virtual void logout() = 0;

    virtual std::string getUserID() = 0;
    virtual std::string getFullName() = 0;
    virtual std::string getAvatarUrl() = 0;
    virtual std::string getAccessToken() = 0;

    /// Shares a status that promotes the game.
    virtual void postStatus() = 0;
    virtual void postOnFacebook(int, int) = 0;
    virtual void likeFacebookFanpage(const std::string& page) = 0;

private:
    SocialType type_ = SocialType::Facebook;
};

} // namespace vorlisk
