#pragma once

#include "QXCreateInstance.h"
#include "common/ListensOnStage.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace vorlisk {

/// The first screen, and the only way onto the server. After two splashes it connects, logs in,
/// checks the version, registers a new player and fetches the profile; each reply starts the next
/// step.
class LoadingScreen : public ListensOnStage<engine::Widget> {
public:
    static LoadingScreen* create() { return qx::createInstance<LoadingScreen>(); }
    static engine::Scene* createScene() { return engine::Scene::createWith(create()); }

    bool init() override;

    void connect();
    void refreshUserInfo();

private:
    void listenToServer();
    void addStatusLabel();
    void playSplashes();
    void logIn();

    void onConnection(bool success);
    void onLogin();
    void onLoginError();
    void onLogout();
    void onVersionRequest(const sf::Params& params);
    void onAddUserRequest(const sf::Params& params);
    void onUserInfoRequest(const sf::Params& params);

    /// A new player registers anonymously, and then logs in again under the name that was given.
    bool relogging_ = false;
    engine::Text* statusLabel_ = nullptr;
};

} // namespace vorlisk
