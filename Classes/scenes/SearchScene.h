#pragma once

#include "QXLayoutBound.h"
#include "common/GameTypes.h"
#include "common/ListensOnStage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vorlisk {

/// The search for an opponent. It joins the waiting room whose medal is nearest to the player's, or
/// makes a room and waits there; a PvP search that nobody joins seats a bot. The match begins on
/// both clients when the room names its second player.
class SearchScene : public ListensOnStage<engine::Widget>, public qx::LayoutBound {
public:
    static SearchScene* create() { return qx::createInstance<SearchScene>(); }
    static SearchScene* openNode() { return qx::openLayout<SearchScene>("search_scene"); }
    engine::Scene* createScene() { return engine::Scene::createWith(this); }

    bool init() override;
    /// Starts the search.
    void onEnter() override;
    void onExit() override;

    SearchScene* setMode(GameMode mode);

private:
    // SearchScene.cpp: what the player sees, and the ways out.

    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onNodeLoaded() override;
    void showRandomTip();

    void onCancelButtonPressed();
    void beginRequestingCanceling();
    void endRequestingCanceling();
    void play();
    void openPlay(const std::string& mapName);
    /// Nothing more that the same pump brings may move a search that has found its way out.
    void endSearch();

    // SearchSceneRooms.cpp: the talk with the server.

    void listenToRooms();
    void find();
    void findRoomList();
    bool isCandidateRoom(const sf::RoomPtr& room) const;
    /// False when there is no candidate.
    bool beginJoiningRoom();
    void beginCreatingRoom();
    void endCreatingRoom(bool success, const sf::RoomPtr& room);
    void beginLeavingRoom();
    void endLeavingRoom();
    void onFinding(float dt);
    void playIfComplete(const sf::RoomPtr& room);
    bool hasNoRoom() const { return !creating_ && !joining_ && !joined_ && !leaving_; }

    void onRoomAdd(const sf::RoomPtr& room);
    void onRoomRemove(const sf::RoomPtr& room);
    void onRoomCreationError();
    void onRoomJoin(const sf::RoomPtr& room);
    void onRoomJoinError();
    void onUserEnterRoom(const sf::UserPtr& user);
    void onUserExitRoom(const sf::UserPtr& user, const sf::RoomPtr& room);
    void onSetRoomVariables(const sf::RoomPtr& room);

    /// Of the timer after which a bot takes the empty seat.
    static constexpr const char* FallbackKey = "__searching";

    GameMode mode_ = GameMode::Bot;
    float elapsed_ = 0;
    bool cancelRequested_ = false;
    bool finding_ = false;
    bool creating_ = false;
    /// Stays set once the join has succeeded.
    bool joining_ = false;
    /// In this search's room. Until then the client may still sit in the last match's.
    bool joined_ = false;
    bool leaving_ = false;
    std::string roomName_;
    /// Room names, in the order in which they were found.
    std::vector<std::string> candidates_;
    ServerListeners roomListeners_;

    engine::Sprite* magnifierSprite_ = nullptr;
    engine::Button* cancelButton_ = nullptr;
    engine::Node* waitingView_ = nullptr;
    engine::Text* tipLabel_ = nullptr;
    engine::Widget* botModeButton_ = nullptr;
    engine::Widget* pvpModeButton_ = nullptr;
    engine::Widget* rankModeButton_ = nullptr;
};

} // namespace vorlisk
