// How the match screen is put together, and how it comes and goes.

#include "match/PlayScreen.h"

#include "QXDialogComponent.h"
#include "common/CharacterManager.h"
#include "common/Sheets.h"
#include "common/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Stage.h"
#include "interfaces/nodes/AutoFitBackground.h"
#include "interfaces/nodes/Multilingual.h"
#include "interfaces/nodes/PlayerInfoView.h"
#include "scenes/Navigation.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFRoomManager.h"

namespace vorlisk {
namespace {

using engine::format;
using engine::Node;

constexpr int BackgroundCount = 5;
constexpr std::size_t CloudCapacity = 29;
/// In front of the background, and behind what the layout writes over the match.
constexpr int WorldZOrder = 1;

PlayScreen* currentInstance = nullptr;

Node* addNode(Node* parent, int zOrder, Node* node = Node::create()) {
    parent->addChild(node, zOrder);
    return node;
}

} // namespace

PlayScreen* PlayScreen::getCurrentInstance() {
    return currentInstance;
}

sf::RoomManager& PlayScreen::rooms() {
    return *sf::Bridge::getInstance().getRoomManager();
}

PlayScreen::~PlayScreen() {
    if (map_) {
        map_->setHost(nullptr);
    }
}

bool PlayScreen::init() {
    if (!Widget::init()) {
        return false;
    }
    for (const char* sheet : MatchSheets) {
        engine::spriteFrames().addSheet(sheet);
    }
    actionNode_ = addNode(this, 0);
    actionNode_->addComponent(qx::dialog::DialogComponent::create());

    listeners_.on<sf::ConnectionLostListener>(std::bind_front(&PlayScreen::onConnectionLost, this));
    // Comings and goings need no answer: the room is asked whenever it matters who is there.
    const auto ignore = [](const auto& /*user*/, const auto& /*room*/) {};
    listeners_.on<sf::UserEnterRoomListener>(ignore).on<sf::UserExitRoomListener>(ignore);
    listenForMessages();
    return true;
}

PlayScreen* PlayScreen::setMode(GameMode mode) {
    mode_ = mode;
    return this;
}

PlayScreen* PlayScreen::setMapName(const std::string& name) {
    mapName_ = name;
    return this;
}

// The layout

bool PlayScreen::bindMember(const MemberBinding& binding) {
    return binding.to("timeLabel", timeLabel_) || binding.to("myInfoView", myInfoView_) ||
           binding.to("opponentInfoView", opponentInfoView_) ||
           binding.to("waitingLabel", waitingLabel_) || binding.to("roundLabel", roundLabel_) ||
           binding.to("readyLabel", readyLabel_) ||
           binding.to("readyCountdownLabel", readyCountdownLabel_) ||
           binding.to("leaveButton", leaveButton_);
}

bool PlayScreen::bindHandler(const HandlerBinding& binding) {
    return binding.to("onLeaveButtonPressed", &PlayScreen::onLeaveButtonPressed);
}

void PlayScreen::onNodeLoaded() {
    opponentInfoView_->setMirrored(true);
    hideWaitingForOpponent();
    hideCountdown();
    initializeController();
    createLayers();

    const bool isFirst = rooms().getPlayerId() != 2;
    me_ = readContestant(isFirst ? 1 : 2);
    opponent_ = readContestant(isFirst ? 2 : 1);
    myInfoView_->setDisplayName(me_.nickname);
    opponentInfoView_->setDisplayName(opponent_.nickname);
    addBackground();
}

/// Read only once: an opponent could rewrite its variables, and a lost connection takes the room.
PlayScreen::Contestant PlayScreen::readContestant(int id) {
    const sf::RoomHelper room = rooms().getRoomHelper();
    return {.id = id,
            .loginName = room.getLoginName(id),
            .nickname = room.getNickname(id),
            .character = &CharacterManager::getInstance().findCharacter(room.getCharacterName(id)),
            .medal = room.getMedal(id)};
}

void PlayScreen::initializeController() {
    controller_ = std::make_unique<Controller>();
    controller_->initialize();
    controller_->setEnabled(false);
    controller_->setJumpCallback([this] { getMyPlayer()->getInput().jump = true; });
    controller_->setAttackCallback([this] { getMyPlayer()->getInput().attack = true; });
}

void PlayScreen::createLayers() {
    worldNode_ = addNode(this, WorldZOrder);
    Node* clouds = engine::SpriteBatch::create("play_cloud.png", CloudCapacity);
    cloudBatch_ = addNode(worldNode_, layer::Clouds, clouds ? clouds : Node::create());
    trapLayer_ = addNode(worldNode_, layer::Traps);
    platformLayer_ = addNode(worldNode_, layer::Platforms);
    objectLayer_ = addNode(worldNode_, layer::Objects);
    playerLayer_ = addNode(worldNode_, layer::Players);
}

void PlayScreen::addBackground() {
    const int number = engine::randomInt(1, BackgroundCount);
    if (auto* background = AutoFitBackground::create(format("bg_play_%d.png", number))) {
        background->setPosition(engine::stage().getWindowSize().center());
        addChild(background);
    }
    if (auto* decoration = engine::Sprite::create(format("decor_play_%d.png", number))) {
        decoration->setAnchorPoint(engine::anchor::Bottom);
        decoration->setNormalizedPosition(engine::anchor::Bottom);
        addChild(decoration);
    }
}

// On stage

void PlayScreen::onEnter() {
    ListensOnStage::onEnter();
    ENGINE_ASSERT(!currentInstance);
    currentInstance = this;
    loadMap();
    resetRound();
}

void PlayScreen::onEnterTransitionFinished() {
    ListensOnStage::onEnterTransitionFinished();
    runAction(engine::action::call([this] { startMatch(); }));
}

void PlayScreen::onExit() {
    ListensOnStage::onExit();
    // A screen that a dialog still holds at the end of the process is never destroyed, and its
    // last batch must not reach a bridge that is.
    waitForSendTask();
    if (Robot* bot = findBot()) {
        bot->stopSearch();
    }
    ENGINE_ASSERT(currentInstance == this);
    currentInstance = nullptr;
}

void PlayScreen::resetRound() {
    // The name of a level that did not load may be anything.
    if (map_) {
        Singleton<SoundManager>::get().playMusic(format("sounds/bgr_lvl_%s.mp3", mapName_));
    }
    showTimeLeft(timeLimit_);
    myInfoView_->setScore(0);
    opponentInfoView_->setScore(0);
}

// The ways out

void PlayScreen::onLeaveButtonPressed() {
    playSound(sound::Button);
    returnHome();
}

void PlayScreen::onConnectionLost(const std::string&) {
    abandonMatch();
    reportLostConnection();
}

void PlayScreen::abandonMatch() {
    abandoned_ = true;
    stopRound();
}

void PlayScreen::returnHome() {
    abandonMatch();
    // Otherwise an opponent who plays on would wait for this player to be ready.
    if (rooms().isJoined()) {
        rooms().leaveRoom();
    }
    goHome();
}

} // namespace vorlisk
