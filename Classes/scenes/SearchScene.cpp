/*
 * Holds the visible half of the search for an opponent: the tips, the magnifier, the cancel button
 * and the ways out to a match or back to the selection. onEnter() starts the room listeners before
 * the search, so that no answer is missed. Every way out goes through endSearch(), which silences
 * those listeners and the fallback timer before the screen changes. A cancel may have to wait for
 * the server, and endRequestingCanceling() completes it once no room is left to leave.
 */
#include "scenes/SearchScene.h"

#include "QXGrowableActions.h"
#include "common/Motions.h"
#include "common/SoundManager.h"
#include "common/Texts.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "match/PlayScreen.h"
#include "scenes/Navigation.h"
#include "scenes/SelectionScene.h"
#include "services/Tracking.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFListeners.h"
#include "smartfox/SFRoomManager.h"

namespace vorlisk {
namespace {

constexpr int TipCount = 11;
constexpr float TipSeconds = 5.0f;
constexpr float TipFlipSeconds = 0.2f;
constexpr float MagnifierLapSeconds = 2.0f;
constexpr float MagnifierRadius = 20;

/// What the analytics call the search of each game mode.
struct SearchNames {
    const char* screen;
    const char* cancelCategory;
    const char* playCategory;
};

// The table is indexed by the mode and must keep the order of the GameMode values. A bot match is
// tracked as "Robot" when cancelled but as "PVP Mode" when played.
const SearchNames& getSearchNames(GameMode mode) {
    static constexpr SearchNames Names[] = {
        {"Play With Bot", "Robot", "PVP Mode"},
        {"PVP Mode", "PVP Mode", "PVP Mode"},
        {"Ranking Match", "Ranking Match", "Ranking Match"},
    };
    return Names[static_cast<int>(mode)];
}

} // namespace

bool SearchScene::init() {
    // Unlike the home and loading screens, this one restarts at once, without a message.
    listeners_.on<sf::ConnectionLostListener>([this](const auto&) {
        endSearch();
        restartAtLoadingScreen();
    });
    listenToRooms();
    return Widget::init();
}

void SearchScene::onEnter() {
    ListensOnStage::onEnter();
    Singleton<SoundManager>::get().playMusic(MenuMusic);
    roomListeners_.start();
    trackScreen(getSearchNames(mode_).screen);
    // The list must be ready before find(), which joins a room only if there are candidates. A bot
    // search never joins another player's room and needs no list.
    if (mode_ != GameMode::Bot) {
        findRoomList();
    }
    find();
}

void SearchScene::onExit() {
    endSearch();
    ListensOnStage::onExit();
}

// Shows the one badge that fits the mode. The buttons are bound by the layout, so the node has to
// come from openNode().
SearchScene* SearchScene::setMode(GameMode mode) {
    mode_ = mode;
    botModeButton_->setVisible(mode == GameMode::Bot);
    pvpModeButton_->setVisible(mode == GameMode::Pvp);
    rankModeButton_->setVisible(mode == GameMode::Ranking);
    return this;
}

bool SearchScene::bindMember(const MemberBinding& binding) {
    return binding.to("magnifierSprite", magnifierSprite_) ||
           binding.to("cancelButton", cancelButton_) || binding.to("waitingView", waitingView_) ||
           binding.to("tipLabel", tipLabel_) || binding.to("botModeButton", botModeButton_) ||
           binding.to("pvpModeButton", pvpModeButton_) ||
           binding.to("rankModeButton", rankModeButton_);
}

bool SearchScene::bindHandler(const HandlerBinding& binding) {
    return binding.to("onCancelButtonPressed", &SearchScene::onCancelButtonPressed);
}

void SearchScene::onNodeLoaded() {
    using namespace engine::action;
    showRandomTip();
    // The label is folded flat, gets its new text while it has no height, and unfolds again. A
    // round lasts 5 + 0.2 + 0.2 = 5.4 seconds, and the same tip may be drawn twice in a row.
    tipLabel_->runAction(forever(qx::Sequence::create()
                                     ->delay(TipSeconds)
                                     ->then(scaleTo(TipFlipSeconds, 1, 0))
                                     ->then([this] { showRandomTip(); })
                                     ->then(scaleTo(TipFlipSeconds, 1, 1))));
    magnifierSprite_->runAction(forever(
        RunCircle::create(MagnifierLapSeconds, magnifierSprite_->getPosition(), MagnifierRadius)));
}

void SearchScene::showRandomTip() {
    tipLabel_->setString(translate(engine::format("tip_%d", engine::randomInt(1, TipCount))));
}

// Only the first press counts. The timer stops here, so that no bot is seated in a room that is
// about to be left.
void SearchScene::onCancelButtonPressed() {
    playSound(sound::Button);
    if (std::exchange(cancelRequested_, true)) {
        return;
    }
    unschedule(FallbackKey);
    trackEvent(getSearchNames(mode_).cancelCategory, "Cancel during wait for opponent", "");
    beginRequestingCanceling();
}

void SearchScene::beginRequestingCanceling() {
    cancelButton_->setVisible(false);
    waitingView_->setVisible(true);
    if (hasNoRoom()) {
        endRequestingCanceling();
    } else {
        beginLeavingRoom();
    }
}

void SearchScene::endRequestingCanceling() {
    endSearch();
    waitingView_->setVisible(false);
    changeScreen(SelectionScene::openNode()->setMode(mode_)->createScene());
}

void SearchScene::play() {
    endSearch();
    trackEvent(getSearchNames(mode_).playCategory, "Play", "");
    openPlay(sf::Bridge::getInstance().getRoomManager()->getRoomHelper().getMapName());
}

void SearchScene::openPlay(const std::string& mapName) {
    changeScreen(PlayScreen::openNode()->setMode(mode_)->setMapName(mapName)->createScene());
}

// Is called again by onExit() after a way out has already called it, so both steps must bear
// repetition.
void SearchScene::endSearch() {
    roomListeners_.stop();
    unschedule(FallbackKey);
}

} // namespace vorlisk
