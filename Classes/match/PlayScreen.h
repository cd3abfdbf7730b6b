#pragma once

#include "QXLayoutBound.h"
#include "common/Controller.h"
#include "common/GameTypes.h"
#include "common/ListensOnStage.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "match/world/Rivals.h"
#include "match/world/WorldHost.h"

#include <future>

namespace engine {
class Text;
}

namespace sf {
class IRequest;
class RoomManager;
enum class RangedAttackType;
} // namespace sf

namespace vorlisk {

class BattleDialog;
class DailyGift;
class Enemy;
class MultilingualText;
class PlayerInfoView;

/// The screen of one match, the best of three rounds, which is played in the joined room.
///
/// Both clients run it, each for its own player, and they meet through the server. Player 1 also
/// runs the level's moving objects and the bot. Each concern has a source file of its own.
class PlayScreen : public ListensOnStage<engine::Widget>, public qx::LayoutBound, public WorldHost {
public:
    /// It stays `Simulating` from the end of a round until the next one starts.
    enum class State { Idle, WaitingForOpponent, WaitingForReady, Simulating };

    static PlayScreen* create() { return qx::createInstance<PlayScreen>(); }
    static PlayScreen* openNode() { return qx::openLayout<PlayScreen>("play_scene"); }
    /// The screen that is on stage, or null.
    static PlayScreen* getCurrentInstance();

    ~PlayScreen() override;
    bool init() override;

    PlayScreen* setMode(GameMode mode);
    PlayScreen* setMapName(const std::string& name);
    engine::Scene* createScene() { return engine::Scene::createWith(this); }

    GameMode getMode() const { return mode_; }
    const std::string& getMapName() const { return mapName_; }
    State getState() const { return state_; }
    /// Counted from one.
    int getRound() const { return round_; }

    // The round's world, which is null or empty when the level could not be loaded.

    MyMap* getMap() const { return map_; }
    Player* getMyPlayer() const { return players_[me_.id - 1]; }
    Player* getOpponentPlayer() const { return players_[opponent_.id - 1]; }
    const std::vector<MySprite*>& getObjects() const { return objects_; }
    const std::vector<Item*>& getItems() const { return items_; }
    const std::vector<MySprite*>& getProjectiles() const { return projectiles_; }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    /// The app goes to the background, and comes back. The match goes on without it meanwhile.
    void leaveRoom() {}
    void rejointRoom() {}

    // What the server passes on. All but the last two need a level.
    void onRangedAttackRequest(const sf::Params& params);
    void onUpdatePlayerRequest(const sf::Params& params);
    void onUpdateObjectRequest(const sf::Params& params);
    void onUpdateItemRequest(const sf::Params& params);
    void onBreakTileRequest(const sf::Params& params);
    void onCrackTileRequest(const sf::Params& params);
    void onReadyRequest(const sf::Params& params);
    void onEndRoundRequest(const sf::Params& params);

    /// Returns once the batch of messages that is in flight has reached the bridge.
    void waitForSendTask() const;

    Dart* throwDart(MyActor& thrower, NMDirect direct) override;
    Ball* throwBall(MyActor& thrower, NMDirect direct) override;
    void shootArrow(Bow& bow) override;
    void fallSpike(SpikeSource& source) override;
    void reportCatch(const Item& item) override;

    /// Gives the bot, if there is one, the points that its tree search heads for.
    void addGoalPath(std::vector<engine::Vec2> points);

    // The daily gift. No level has gift boxes of its own, and opening one only marks the day.

    /// Makes the box one of the round's objects.
    void addGift(DailyGift* gift);
    /// A box has been chosen, so no other can be.
    bool startRunGetGift();
    bool isRunningToGift() const { return runningToGift_; }
    void addGoldFromGift(int amount);
    void addChestLuxFromGift(int amount);
    void addCharCoreyFromGift();
    void doCloseDailyGift() {}
    void startDailyGift() {}
    void loadDailyGiftMap() {}
    void addGiftPlayerFromMap() {}
    void addGiftFromMap() {}

private:
    /// A player as the room described it when the match began.
    struct Contestant {
        /// The seat in the room, 1 or 2.
        int id = 0;
        std::string loginName;
        std::string nickname;
        const Character* character = nullptr;
        int medal = 0;
    };

    /// Messages that are built on the main thread, for the send task.
    using Batch = std::vector<std::unique_ptr<sf::IRequest>>;

    /// Schedules the countdown, and then the tick that takes its place.
    static constexpr const char* StepKey = "__waiting_ready";

    // PlayScreen.cpp
    static sf::RoomManager& rooms();
    static Contestant readContestant(int id);
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;
    void initializeController();
    void createLayers();
    void addBackground();
    void resetRound();
    void onLeaveButtonPressed();
    void onConnectionLost(const std::string& reason);
    void abandonMatch();
    void returnHome();

    // PlayScreenRounds.cpp
    void startMatch();
    void reportUnusableLevel();
    void startRound();
    void nextRound();
    void stopRound();
    void refreshOpponentStatus();
    void beginWaitingForOpponent();
    void endWaitingForOpponent();
    void hideWaitingForOpponent();
    void beginWaitingForReady();
    void waitForReady(float dt);
    void endWaitingForReady();
    void hideCountdown();

    // PlayScreenTick.cpp
    void beginSimulation();
    void simulate(float dt);
    void endSimulation();
    void showTimeLeft(float seconds);
    void updatePlayers(float dt);
    bool checkEndRound();
    std::optional<MatchResult> judgeByTime() const;
    std::optional<MatchResult> judgeByGoal() const;
    void processInputs();
    bool runsTheObjects() const;
    void updateObjects(float dt);
    void updateProjectiles(float dt);
    void lookAt(engine::Vec2 point, bool smooth);

    // PlayScreenMessages.cpp
    void beginSendingData();
    void endSendingData();
    void sendData();
    void sendPlayerPositionData(Batch& batch) const;
    void sendBrokenTileData(Batch& batch);
    void sendCrackedTileData(Batch& batch);
    void sendObjectPositionData(Batch& batch) const;
    void loopBackObjects();
    void sendRoundResult(MatchResult result) const;
    void sendRangedAttack(const MyActor& thrower, NMDirect direct, sf::RangedAttackType type) const;
    void listenForMessages();
    bool isLastRoundStillHeard() const;
    MyActor* findThrower(int objectId) const;

    // PlayScreenResults.cpp
    void endRound(MatchResult result);
    std::optional<MatchResult> judgeMatch() const;
    void endMatch(MatchResult result);
    void updateMedal(MatchResult result) const;
    void addMatchHistory(MatchResult result) const;
    BattleDialog* openResultDialog(MatchResult result) const;

    // PlayScreenLevel.cpp
    void loadMap();
    void reloadMap();
    void unloadMap();
    const std::vector<engine::ValueMap>& getGroup(std::string_view name) const;
    Rivals getRivals() const;
    Robot* findBot() const;
    void enrol(MySprite* object, engine::Node* layer);
    void addObject(MySprite* object, engine::Node* layer);
    bool parseTimeLimit();
    bool loadPlayers();
    Player* createPlayer(const Contestant& contestant, const engine::ValueMap& properties) const;
    void loadPlatforms();
    void loadTraps(const char* group, ItemType type);
    void loadEnemies();
    void loadBows();
    void loadStars();
    void loadBirds();
    void loadFallingStones();
    PlatHori* findPlatformAt(engine::Vec2 point) const;
    void loadClouds();

    // PlayScreenProjectiles.cpp
    Dart* throwDartInternal(MyActor& thrower, NMDirect direct);
    Ball* throwBallInternal(MyActor& thrower, NMDirect direct);
    Dart* launchDart(Dart* dart, MyActor& owner);
    void addProjectile(MySprite* projectile, engine::Node* layer);
    std::vector<engine::Handle<Enemy>> getEnemyList() const;

    // The match
    std::string mapName_;
    GameMode mode_ = GameMode::Bot;
    Contestant me_;
    Contestant opponent_;
    int round_ = 1;
    int roundCount_ = 3;
    int myWinCount_ = 0;
    int opponentWinCount_ = 0;
    int earnedMoney_ = 0;
    /// Whether the screen is only waiting to be replaced.
    bool abandoned_ = false;

    // The round
    State state_ = State::Idle;
    bool waitingForOpponent_ = false;
    bool opponentPlaying_ = false;
    /// From the round's start until the server has announced its result.
    bool awaitingResult_ = false;
    bool runningToGift_ = false;
    float timeLimit_ = 0;
    float elapsedTime_ = 0;
    float readyDuration_ = 4;
    float readyElapsed_ = 0;
    int sendSteps_ = 0;

    // The level. The layers own what the lists point to.
    MyMap* map_ = nullptr;
    int myPlayerIndex_ = 0;
    int nextObjectId_ = 1;
    /// In the order of their ids.
    std::array<Player*, 2> players_{};
    std::vector<MySprite*> objects_;
    std::vector<Item*> items_;
    std::vector<MySprite*> projectiles_;

    /// The camera moves this node, which holds the map and the layers.
    engine::Node* worldNode_ = nullptr;
    engine::Node* cloudBatch_ = nullptr;
    engine::Node* trapLayer_ = nullptr;
    engine::Node* platformLayer_ = nullptr;
    engine::Node* objectLayer_ = nullptr;
    engine::Node* playerLayer_ = nullptr;
    /// Its actions go on while a dialog pauses the rest of the screen.
    engine::Node* actionNode_ = nullptr;

    engine::Text* timeLabel_ = nullptr;
    PlayerInfoView* myInfoView_ = nullptr;
    PlayerInfoView* opponentInfoView_ = nullptr;
    engine::Text* waitingLabel_ = nullptr;
    MultilingualText* roundLabel_ = nullptr;
    engine::Text* readyLabel_ = nullptr;
    engine::Text* readyCountdownLabel_ = nullptr;
    engine::Widget* leaveButton_ = nullptr;

    std::unique_ptr<Controller> controller_;
    /// The batch in flight. Destroying it waits for the task.
    std::future<void> sendTask_;
};

/// The order of the world's layers, from the back.
namespace layer {
inline constexpr int Clouds = 1;
inline constexpr int Traps = 4;
inline constexpr int Map = 5;
inline constexpr int Platforms = 6;
inline constexpr int Objects = 8;
inline constexpr int Players = 9;
} // namespace layer

} // namespace vorlisk
