#include "services/SocialManager.h"

#include "engine/input/EventDispatcher.h"
#include "services/FacebookAgent.h"
#include "services/ImageDownloader.h"

namespace vorlisk {
namespace {

using engine::CustomEvent;

void listenTo(const char* event, engine::CustomListener::Callback callback) {
    engine::events().addListenerWithPriority(
        engine::make<engine::CustomListener>(event, std::move(callback)), 1);
}

bool isFromFacebook(const CustomEvent& event) {
    const auto* data = event.getPayload<SocialEventData>();
    return data && data->type == SocialType::Facebook;
}

} // namespace

SocialManager* SocialManager::getInstance() {
    static auto* const instance = new engine::Handle(engine::makeInitialized<SocialManager>());
    return *instance;
}

bool SocialManager::init() {
    listenTo(AppStartedEvent, [this](CustomEvent&) { fetchFacebookSocialInfos(true); });
    listenTo(SocialLoginEvent, [this](CustomEvent& event) {
        if (isFromFacebook(event)) {
            fetchFacebookSocialInfos(false);
        }
    });
    listenTo(SocialLogoutEvent, [](CustomEvent& event) {
        if (isFromFacebook(event)) {
            engine::events().dispatchCustomEvent(SocialChangeEvent);
        }
    });
    return true;
}

bool SocialManager::initialize() {
    if (!std::exchange(initialized_, true)) {
        addController(FacebookAgent::create());
    }
    return true;
}

void SocialManager::addController(SocialController* controller) {
    if (controller) {
        controllers_[controller->getType()] = controller;
    }
}

SocialController* SocialManager::getController(SocialType type) {
    const auto found = controllers_.find(type);
    return found != controllers_.end() ? found->second.get() : nullptr;
}

bool SocialManager::fetchFacebookSocialInfos(bool silent) {
    SocialController* facebook = getController(SocialType::Facebook);
    if (!facebook || !facebook->isLoggedIn()) {
        changeAvatar(nullptr, {}, silent);
        return false;
    }
    const auto onDownloaded = [this, silent](engine::Image* image, const std::string& base64) {
        if (image) {
            changeAvatar(image, base64, silent);
        }
    };
    ImageDownloader::getInstance()->downloadImageData(facebook->getAvatarUrl(), this, onDownloaded);
    return true;
}

void SocialManager::changeAvatar(engine::Image* avatar, const std::string& base64, bool silent) {
    setAvatar(avatar);
    avatarBase64 = base64;
    if (!silent) {
        engine::events().dispatchCustomEvent(SocialChangeEvent);
    }
}

} // namespace vorlisk
