#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "services/SocialController.h"

#include <map>

namespace vorlisk {

/// Holds one controller for each social network, and keeps the player's avatar in step with the
/// Facebook login.
class SocialManager : public engine::Object {
public:
    static SocialManager* getInstance();

    virtual bool init();

    /// Adds the Facebook agent, once. The host calls it when its plugins are ready.
    bool initialize();

    /// Replaces the controller of the same type.
    virtual void addController(SocialController* controller);
    /// Null when the network has none.
    virtual SocialController* getController(SocialType type);

    virtual engine::Image* getAvatar() const { return avatar_; }
    virtual void setAvatar(engine::Image* avatar) { avatar_ = avatar; }

    /// Starts to download the avatar, or clears it and says false when nobody is logged in. Unless
    /// silent, either change is announced with SocialChangeEvent.
    virtual bool fetchFacebookSocialInfos(bool silent);

    /// The avatar's file as it was downloaded.
    std::string avatarBase64;

private:
    void changeAvatar(engine::Image* avatar, const std::string& base64, bool silent);

    engine::Handle<engine::Image> avatar_;
    std::map<SocialType, engine::Handle<SocialController>> controllers_;
    bool initialized_ = false;
};

} // namespace vorlisk
