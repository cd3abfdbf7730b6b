/*
 * Brings the game from launch to its loading scene, and halts and resumes it as it goes to the
 * background and back. The launch runs in a fixed order: the window, the engine's settings, the
 * managers, the layouts, the services, the start event and then the first scene. Without a window,
 * or when a manager or layout throws a runtime error, it returns false before a scene is made. The
 * way to the background and back also takes a running match out of its room and in again.
 */
#include "app/GameApp.h"

#include "Settings.h"
#include "app/Resources.h"
#include "common/AchievementManager.h"
#include "common/CharacterManager.h"
#include "common/ChestManager.h"
#include "common/DataManager.h"
#include "common/Definitions.h"
#include "common/GameData.h"
#include "common/LanguageSwitcher.h"
#include "common/Preferences.h"
#include "common/RankManager.h"
#include "common/SoundManager.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutFile.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "match/PlayScreen.h"
#include "scenes/LoadingScreen.h"
#include "services/AdsBuilder.h"
#include "services/AnalyticsFactory.h"
#include "services/ServiceLocator.h"
#include "services/SocialManager.h"
#include "smartfox/SFBridge.h"

#include <array>

namespace vorlisk {
namespace {

using engine::audio;
using engine::stage;

constexpr engine::Size DesignSize{320, 480};

// The order counts: configureEngine hands each part over with its index in this array.
constexpr std::array TextureKey{settings::TextureKey0, settings::TextureKey1, settings::TextureKey2,
                                settings::TextureKey3};

/// They start listening to the server before any screen does, and so hear each reply first.
void initializeManagers() {
    AchievementManager::getInstance().initialize();
    ChestManager::getInstance().initialize();
    RankManager::getInstance().initialize();
    CharacterManager::getInstance().initialize();
    DataManager::getInstance().initialize();
}

/// No screen has a way on without its layout, so a damaged installation is better found now.
void parseLayouts() {
    for (const auto& layout : Definition::readAll("json/layouts.json", "layouts")) {
        engine::LayoutFile::read(layout.getText("name"));
    }
}

void registerServices() {
    ServiceLocator::registerAds(AdsBuilder(AdsBuilder::Type::Google)
                                    .setInterstitialAdId({settings::InterstitialAdId})
                                    .setRewardedVideoId({settings::RewardedVideoId})
                                    .build());
    ServiceLocator::registerAnalytics(AnalyticsFactory::create(AnalyticsFactory::Type::Default));
}

} // namespace

GameApp::~GameApp() {
    audio().end();
    Singleton<GameData>::destroy();
    Singleton<SoundManager>::destroy();
}

void GameApp::chooseContextAttributes() {
    engine::contextAttributes() = {
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApp::onLaunch() {
    // A view that is already set is kept, and no window is opened. The second check below catches
    // an opening that failed.
    if (!stage().getView()) {
        stage().setView(engine::Window::open(Name, DesignSize));
    }
    if (!stage().getView()) {
        return false;
    }
    // This comes before the managers and layouts are read, since it sets the folders that files
    // are searched in and the class names that layouts may use.
    configureEngine();

    // Made now, so that it is listening when the start is announced.
    SocialManager::getInstance();
    Preferences::getInstance().initialize();
    initializeLanguage();
    sf::Bridge::getInstance().initialize();
    // Only std::runtime_error and its subclasses become a logged refusal to start; another kind of
    // exception would leave this method.
    try {
        initializeManagers();
        parseLayouts();
    } catch (const std::runtime_error& error) {
        engine::log::error("The game can't start. %s", error.what());
        return false;
    }
    registerServices();
    // Sent once the managers and services are in place, so that a listener can use them. The
    // loading scene is created afterwards and does not hear it.
    engine::events().dispatchCustomEvent(AppStartedEvent);

    stage().replaceScene(LoadingScreen::createScene());
    return true;
}

void GameApp::configureEngine() {
    for (std::size_t index = 0; const std::uint32_t part : TextureKey) {
        engine::textures().setKeyPart(index++, part);
    }
    registerLoaders();
    setFrameInterval(engine::StepSeconds);
    stage().setDesignSize(DesignSize);
    // Comes after the design size, and sets the content scale that goes with the pictures found.
    chooseResources();
}

void GameApp::onEnterBackground() {
    stage().stopFrameLoop();
    audio().pauseMusic();
    audio().pauseAllEffects();
    // There is no instance outside a match, and then only the frames and the sound stop.
    if (PlayScreen* match = PlayScreen::getCurrentInstance()) {
        match->leaveRoom();
    }
}

void GameApp::onEnterForeground() {
    // Takes back the steps of onEnterBackground in the same order, with the match last.
    stage().startFrameLoop();
    audio().resumeMusic();
    audio().resumeAllEffects();
    if (PlayScreen* match = PlayScreen::getCurrentInstance()) {
        match->rejointRoom();
    }
}

} // namespace vorlisk
