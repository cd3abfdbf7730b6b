/*
 * Brings the player from the splashes to the home screen. init() registers the server listeners
 * first, then starts two independent actions: one reads the pictures in small pieces, the other
 * shows the splashes and ends in connect(). From there no method waits; each server reply calls
 * the handler that sends the next request. relogging_ tells the two logins of a new player apart,
 * the first to register and the second to fetch the profile. Failures end in a popup whose closing
 * restarts with a fresh screen, and so with fresh state.
 */
#include "scenes/LoadingScreen.h"

#include "QXGrowableActions.h"
#include "Settings.h"
#include "common/DataManager.h"
#include "common/Pictures.h"
#include "common/Sheets.h"
#include "common/Texts.h"
#include "engine/actions/Actions.h"
#include "engine/core/Assert.h"
#include "engine/io/Url.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Stage.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "interfaces/nodes/AutoFitBackground.h"
#include "interfaces/nodes/SelectionCharacterView.h"
#include "scenes/Navigation.h"
#include "services/PlatformAgent.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFListeners.h"
#include "smartfox/requests/SFProfileRequests.h"
#include "smartfox/requests/SFSessionRequests.h"

#include <algorithm>

namespace vorlisk {
namespace {

constexpr float SplashSeconds = 3.0f;
constexpr float PreloadPauseSeconds = 0.1f;

enum LoadingLayer { BackgroundLayer = 1, PartnerLayer, LogoLayer, StatusLayer };

constexpr float StatusFontSize = 15;
constexpr float StatusY = 30;
constexpr engine::Color4 StatusColor{{255, 235, 203}, 255};
constexpr engine::Color4 StatusOutlineColor{{229, 32, 64}, 255};
constexpr float StatusOutlineWidth = 2;

/// A hidden picture that is stretched over the window.
engine::Sprite* createSplash(const std::string& file) {
    const engine::Size window = engine::stage().getWindowSize();
    auto* splash = engine::Sprite::create();
    splash->setName(file);
    splash->setContentSize(window);
    splash->setTextureFile(file);
    // Read after the picture is set, so that the scale stretches the picture itself. Width and
    // height scale apart and the proportions may change: a picture of 1000 by 500 in a window of
    // 1500 by 1000 gets 1.5 and 2.
    const engine::Size picture = splash->getContentSize();
    splash->setScale(window.width / picture.width, window.height / picture.height);
    splash->setPosition(window.center());
    splash->setVisible(false);
    return splash;
}

/// Reads what stays loaded for the rest of the visit, a piece at a time, while the splashes stand
/// still anyway. The screens that need it then open without a stutter.
engine::Action* preloadPictures() {
    // Each piece is added with a pause before it, which lets frames be drawn between two reads.
    // Ten pieces thus take at least one second, spread over the splashes.
    auto* pieces = qx::Sequence::create();
    const auto preloadSheet = [pieces](const char* sheet) {
        pieces->delay(PreloadPauseSeconds)->then([=] { engine::spriteFrames().addSheet(sheet); });
    };
    preloadSheet(InterfaceSheet);
    std::ranges::for_each(ChestSheets, preloadSheet);
    std::ranges::for_each(MatchSheets, preloadSheet);
    // The characters' previews share one skeleton.
    return pieces->delay(PreloadPauseSeconds)->then(SelectionCharacterView::openNode);
}

// The store page has to be opened before the application exits, and both wait until the player has
// closed the popup.
void showWrongVersion(int serverVersion) {
    showPopup(translate("wrong_version", {std::to_string(serverVersion)}), [] {
        engine::openUrl(settings::StoreUrl);
        PlatformAgent::getInstance()->exitApplication();
    });
}

} // namespace

// The listeners come before anything that could lead to a reply, and the label before the
// splashes, since connect() writes to it at their end.
bool LoadingScreen::init() {
    if (!Widget::init()) {
        return false;
    }
    listenToServer();
    addStatusLabel();
    playSplashes();
    runAction(preloadPictures());
    return true;
}

// The login reply arrives twice for a new player and the logout reply once, so onLogin() and
// onLogout() look at relogging_ to know which step they are in. The details of a login error are
// dropped; the player sees one fixed message.
void LoadingScreen::listenToServer() {
    listeners_.on<sf::ConnectionListener>([this](bool success) { onConnection(success); })
        .on<sf::ConnectionLostListener>([](const auto&) { reportLostConnection(); })
        .on<sf::LoginListener>([this](const auto&) { onLogin(); })
        .on<sf::LoginErrorListener>([this](auto, const auto&) { onLoginError(); })
        .on<sf::LogoutListener>([this] { onLogout(); })
        .onReply<sf::VersionRequest>(this, &LoadingScreen::onVersionRequest)
        .onReply<sf::UserInfoRequest>(this, &LoadingScreen::onUserInfoRequest)
        .onReply<sf::AddUserRequest>(this, &LoadingScreen::onAddUserRequest);
}

void LoadingScreen::addStatusLabel() {
    statusLabel_ = engine::Text::create();
    statusLabel_->setName("statusLabel");
    statusLabel_->setFontName(GameFont);
    statusLabel_->setFontSize(StatusFontSize);
    statusLabel_->setTextColor(StatusColor);
    statusLabel_->editLabel().enableOutline(StatusOutlineColor, StatusOutlineWidth);
    statusLabel_->setPosition({engine::stage().getWindowSize().center().x, StatusY});
    statusLabel_->setVisible(false);
    addChild(statusLabel_, StatusLayer);
}

// The logo is visible from the start, the other two pictures are hidden until their turn. The logo
// goes after 3 seconds, the partner's picture after 6, and the background then stays while the
// connection is made.
void LoadingScreen::playSplashes() {
    auto* logo = AutoFitBackground::create("bg_logo.png");
    logo->setPosition(engine::stage().getWindowSize().center());
    auto* partner = createSplash("tervalo.jpg");
    auto* background = createSplash("BGloadingGameVorlisk.png");
    addChild(logo, LogoLayer);
    addChild(partner, PartnerLayer);
    addChild(background, BackgroundLayer);

    using namespace engine::action;
    // The sequence runs on the screen and only targets the pictures. Were it run on the logo,
    // removing the logo would take the remaining steps with it.
    runAction(qx::Sequence::create()
                  ->delay(SplashSeconds)
                  ->then(targeted(logo, removeSelf()))
                  ->then(targeted(partner, sequence({show(), delay(SplashSeconds), removeSelf()})))
                  ->then(targeted(background, show()))
                  ->then([this] { connect(); }));
}

void LoadingScreen::connect() {
    statusLabel_->setVisible(true);
    statusLabel_->setString("Connecting");
    sf::Bridge::getInstance().connect();
}

void LoadingScreen::refreshUserInfo() {
    statusLabel_->setString("Retrieving user info");
    DataManager::getInstance().refreshUserInfo();
}

void LoadingScreen::logIn() {
    const DataManager& profile = DataManager::getInstance();
    sf::Bridge::getInstance().logIn(profile.getLoginName(), profile.getPassword());
}

void LoadingScreen::onConnection(bool success) {
    if (success) {
        logIn();
    } else {
        showPopup("Failed to connect!\nClick OK to relogin", restartAtLoadingScreen);
    }
}

// A second login follows a version check that has already passed, so it goes straight to the
// profile.
void LoadingScreen::onLogin() {
    if (relogging_) {
        refreshUserInfo();
    } else {
        statusLabel_->setString("Checking version");
        sf::Bridge::getInstance().sendRequest(sf::VersionRequest());
    }
}

void LoadingScreen::onLoginError() {
    showPopup("Failed to login!\nClick OK to relogin", restartAtLoadingScreen);
}

// Only the logout that onAddUserRequest() asked for leads to a new login. By then the profile must
// hold the name that the server gave, which the assertion checks.
void LoadingScreen::onLogout() {
    if (relogging_) {
        ENGINE_ASSERT(DataManager::getInstance().isRegistered());
        logIn();
    }
}

// Comes before registration, so a client of the wrong version never creates a user. Any difference
// counts, not just an older client: version 12 is turned away by a server that says 11, just as 11
// is by one that says 12.
void LoadingScreen::onVersionRequest(const sf::Params& params) {
    const DataManager& profile = DataManager::getInstance();
    if (const int serverVersion = params->GetInt("vercode");
        serverVersion != profile.getVersion()) {
        showWrongVersion(serverVersion);
    } else if (profile.isRegistered()) {
        refreshUserInfo();
    } else {
        statusLabel_->setString("Registering user");
        sf::Bridge::getInstance().sendRequest(sf::AddUserRequest());
    }
}

// The name also serves as the first nickname. The name and relogging_ must be set before logOut(),
// because onLogout() and the logIn() it calls read both.
void LoadingScreen::onAddUserRequest(const sf::Params& params) {
    const sf::AddUserRequest::Parser reply(params);
    if (!reply.success()) {
        showPopup("Failed to register user!\nClick OK to relogin", restartAtLoadingScreen);
        return;
    }
    DataManager::getInstance().setLoginName(reply.getName());
    DataManager::getInstance().setNickname(reply.getName());
    relogging_ = true;
    sf::Bridge::getInstance().logOut();
}

// A reply without a "user" object is treated like a failed login and offers the same restart.
void LoadingScreen::onUserInfoRequest(const sf::Params& params) {
    // The managers have applied the profile, unless the server could not give it.
    if (params->GetSFSObject("user")) {
        goHome();
    } else {
        onLoginError();
    }
}

} // namespace vorlisk
