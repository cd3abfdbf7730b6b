// How the search screen finds, makes, joins and leaves a room.

#include "scenes/SearchScene.h"

#include "common/CharacterManager.h"
#include "common/DataManager.h"
#include "common/Numbers.h"
#include "common/Texts.h"
#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "interfaces/dialogs/PopupDialog.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFListeners.h"
#include "smartfox/SFRoomManager.h"
#include "smartfox/utils/SFRoomVariableHelper.h"
#include "smartfox/utils/SFRoomVariableNames.h"

#include <algorithm>
#include <cstdlib>

namespace vorlisk {
namespace {

constexpr float FallbackSeconds = 3.0f;
constexpr int MaxRankingMedalGap = 500;
constexpr const char* MapNames[] = {"rock", "building", "jungle", "lava", "cave"};

// Seats are the player ids that the room gives out: whoever sits in 1 is the host, and the
// opponent, or the bot, takes 2.
constexpr int HostSeat = 1;
constexpr int SecondSeat = 2;
constexpr const char* BotLoginName = "___ai";
constexpr int BotNumberSpread = 500;
constexpr int MaxBotNumber = 1000;

sf::RoomManager& rooms() {
    return *sf::Bridge::getInstance().getRoomManager();
}

// Returns a reference into the choices, which must outlive its use and must not be empty. For the
// five maps the index runs from 0 to 4.
const auto& pickAtRandom(const auto& choices) {
    const int last = static_cast<int>(std::size(choices)) - 1;
    return choices[static_cast<std::size_t>(engine::randomInt(0, last))];
}

/// In 64 bits, since another client chose the room's medal.
std::int64_t getMedalGap(const sf::RoomPtr& room) {
    // Widening one side is enough to make the subtraction 64-bit. A medal of -2147483648 against
    // the player's 100 gives a gap of 2147483748, which a 32-bit int could not hold.
    return std::abs(std::int64_t{sf::RoomHelper(room).getMedal()} -
                    DataManager::getInstance().getMedal());
}

void addOwnVariables(sf::RoomVariableHelper& variables, int seat) {
    const DataManager& profile = DataManager::getInstance();
    variables.setLoginName(seat, profile.getLoginName())
        .setNickname(seat, profile.getNickname())
        .setCharacterName(seat, CharacterManager::getInstance().getCurrentCharacter().getName())
        .setMedal(seat, profile.getMedal());
}

void addBotVariables(sf::RoomVariableHelper& variables, const std::string& nickname,
                     const std::string& characterName) {
    variables.setLoginName(SecondSeat, BotLoginName)
        .setNickname(SecondSeat, nickname)
        .setCharacterName(SecondSeat, characterName)
        .setMedal(SecondSeat, 0);
}

/// The name of a guest who might have registered at about the same time as the player.
std::string inventGuestName() {
    const DataManager& profile = DataManager::getInstance();
    if (!profile.isGuest()) {
        return engine::format("guest%d", engine::randomInt(1, MaxBotNumber));
    }
    // An id of 1200 draws from 700 to 1700, and an id of 200 from 0 to 700, as the lower end is
    // held at 0. A negative id counts as 0.
    const int id = std::max(profile.getGuestId(), 0);
    return engine::format("guest%d", engine::randomInt(std::max(id - BotNumberSpread, 0),
                                                       saturatingAdd(id, BotNumberSpread)));
}

bool isSeatNamed(const sf::RoomPtr& room, int seat) {
    return room->GetVariable(sf::variable::loginName(seat)) != nullptr;
}

} // namespace

// These listeners are kept apart from those for the connection, because they start and stop with
// the search while the loss of the connection still has to be heard.
void SearchScene::listenToRooms() {
    roomListeners_.on<sf::RoomAddListener>([this](const auto& room) { onRoomAdd(room); })
        .on<sf::RoomRemoveListener>([this](const auto& room) { onRoomRemove(room); })
        .on<sf::RoomCreationErrorListener>([this](const auto&) { onRoomCreationError(); })
        .on<sf::RoomJoinListener>([this](const auto& room) { onRoomJoin(room); })
        .on<sf::RoomJoinErrorListener>([this](const auto&) { onRoomJoinError(); })
        .on<sf::UserEnterRoomListener>(
            [this](const auto& user, const auto&) { onUserEnterRoom(user); })
        .on<sf::UserExitRoomListener>(
            [this](const auto& user, const auto& room) { onUserExitRoom(user, room); })
        .on<sf::SetRoomVariablesListener>(
            [this](const auto& room, const auto&) { onSetRoomVariables(room); });
}

// The steps

void SearchScene::find() {
    // Entering the screen again must not start a second search beside the first.
    if (std::exchange(finding_, true)) {
        return;
    }
    waitingView_->setVisible(false);
    cancelButton_->setVisible(true);
    // Joining is preferred; a room is made only if there was nothing to join. The timer starts
    // together with that room, and only for PvP: a bot search seats its bot on joining, and a
    // ranking search keeps waiting for a person.
    if (mode_ != GameMode::Bot && beginJoiningRoom()) {
        return;
    }
    beginCreatingRoom();
    if (mode_ == GameMode::Pvp) {
        schedule(FallbackKey, engine::Scheduler::EveryFrame, [this](float dt) { onFinding(dt); });
    }
}

void SearchScene::findRoomList() {
    candidates_.clear();
    const auto list = rooms().getRoomList();
    for (const sf::RoomPtr& room : *list) {
        if (isCandidateRoom(room)) {
            candidates_.push_back(room->Name());
        }
    }
}

// A ranking room suits only a ranking search, and only within the medal gap: with 1200 medals, a
// room of 1700 is accepted and one of 1701 is not. Any other joinable room suits only PvP,
// whatever its medal. A bot search accepts none.
bool SearchScene::isCandidateRoom(const sf::RoomPtr& room) const {
    const sf::RoomHelper helper(room);
    if (!helper.isJoinable()) {
        return false;
    }
    return helper.isRanking()
               ? mode_ == GameMode::Ranking && getMedalGap(room) <= MaxRankingMedalGap
               : mode_ == GameMode::Pvp;
}

bool SearchScene::beginJoiningRoom() {
    if (candidates_.empty()) {
        return false;
    }
    ENGINE_ASSERT(hasNoRoom());
    joining_ = true;
    // Of equal gaps the first found wins. With 800 medals and rooms of 500, 900 and 700, the gaps
    // are 300, 100 and 100, and the room of 900 is chosen.
    roomName_ = *std::ranges::min_element(candidates_, {}, [](const std::string& name) {
        return getMedalGap(rooms().getRoomByName(name));
    });
    rooms().joinRoom(rooms().getRoomByName(roomName_));
    return true;
}

void SearchScene::beginCreatingRoom() {
    ENGINE_ASSERT(hasNoRoom());
    creating_ = true;
    const DataManager& profile = DataManager::getInstance();
    const auto seconds = static_cast<std::int32_t>(engine::wallClock::secondsSinceEpoch().count());
    // The time and the login name make the name distinct, for example "1000_guest7". It is kept
    // because onRoomAdd() recognises the new room by it.
    roomName_ = engine::format("%d_%s", seconds, profile.getLoginName());
    rooms().createRoom(roomName_, pickAtRandom(MapNames), profile.getMedal());
}

// Making a room does not put the client into it, so a join follows. That happens even after a
// cancel, and onRoomJoin() then leaves the room again. On failure the room is not touched and may
// be null.
void SearchScene::endCreatingRoom(bool success, const sf::RoomPtr& room) {
    ENGINE_ASSERT(creating_);
    creating_ = false;
    if (success) {
        joining_ = true;
        rooms().joinRoom(room);
    }
}

/// While a creation or a join is on its way there is nothing to leave yet: its answer goes on with
/// the cancel.
void SearchScene::beginLeavingRoom() {
    ENGINE_ASSERT(!leaving_);
    // joined_ is cleared at once and not when the server answers, so variable updates that still
    // arrive for the room can no longer start a match.
    if (std::exchange(joined_, false)) {
        leaving_ = true;
        rooms().leaveRoom();
    }
}

void SearchScene::endLeavingRoom() {
    ENGINE_ASSERT(leaving_);
    leaving_ = false;
    if (cancelRequested_) {
        endRequestingCanceling();
    }
}

// The 3 seconds run from the start of the timer, so the time for making and joining the room is
// included.
void SearchScene::onFinding(float dt) {
    elapsed_ += dt;
    if (elapsed_ < FallbackSeconds) {
        return;
    }
    // Set even while the join is still under way: onRoomJoin() then seats a bot along with the
    // player. Until the client is in its room the timer keeps running.
    mode_ = GameMode::Bot;
    if (!joined_) {
        return;
    }
    const std::string nickname = inventGuestName();
    const Character& character = pickAtRandom(CharacterManager::getInstance().getCharacters());
    sf::RoomVariableHelper variables;
    addBotVariables(variables, nickname, character.getName());
    // Only asks for the seat. The match starts when the server reports the variables and
    // onSetRoomVariables() finds both names in place.
    rooms().setRoomVariables(variables.getVariables());
    unschedule(FallbackKey);
}

// Runs on every change in the room and starts the match once the second seat has a name and a host
// who is present has one too. If the second player's name arrives while this host's own is still
// on its way, nothing happens until the next update brings it.
void SearchScene::playIfComplete(const sf::RoomPtr& room) {
    // A slow host, which may be this client, can give its name after the second player has.
    const sf::RoomHelper helper(room);
    const bool isHostPresent = rooms().getPlayerId() == HostSeat || helper.isOpponentPlaying();
    const bool awaitsHost = isHostPresent && !isSeatNamed(room, HostSeat);
    if (!isSeatNamed(room, SecondSeat) || awaitsHost) {
        return;
    }
    // The server gives the seat to whoever asks first, and that may not have been the bot.
    if (mode_ == GameMode::Bot && helper.getLoginName(SecondSeat) != BotLoginName) {
        mode_ = GameMode::Pvp;
    }
    ENGINE_ASSERT(mode_ == GameMode::Bot || helper.isOpponentPlaying());
    // The room is hidden before the screen changes, so that it is no longer offered to others.
    rooms().hide();
    play();
}

// What the server says

void SearchScene::onRoomAdd(const sf::RoomPtr& room) {
    if (creating_) {
        ENGINE_ASSERT(!joining_ && !joined_);
        // Rooms of other players can appear while this one is being made; only the name tells
        // which is the awaited one.
        if (room->Name() == roomName_) {
            endCreatingRoom(true, room);
        }
    } else if (!cancelRequested_ && isCandidateRoom(room)) {
        candidates_.push_back(room->Name());
        beginJoiningRoom();
    }
}

void SearchScene::onRoomRemove(const sf::RoomPtr& room) {
    std::erase(candidates_, room->Name());
}

// The search ends before the popup shows, so nothing else can move the screen while the player
// reads. Closing the popup leads back to the selection.
void SearchScene::onRoomCreationError() {
    endCreatingRoom(false, nullptr);
    endSearch();
    showPopup(translate("create_room_fail"), [this] { endRequestingCanceling(); });
}

void SearchScene::onRoomJoin(const sf::RoomPtr& room) {
    ENGINE_ASSERT(joining_ && !joined_);
    joined_ = true;
    // The cancel came while the join was on its way and could not be carried out then. No
    // variables are set, so the other side never sees a name in this seat.
    if (cancelRequested_) {
        beginLeavingRoom();
        return;
    }
    const int seat = rooms().getPlayerId();
    ENGINE_ASSERT(seat == HostSeat || !sf::RoomHelper(room).isJoinable());
    sf::RoomVariableHelper variables;
    addOwnVariables(variables, seat);
    // Both seats are filled in one request, so a bot match needs no further wait, and the room is
    // hidden since no one else should enter.
    if (mode_ == GameMode::Bot) {
        addBotVariables(variables, "AI", "Peter");
        rooms().hide();
    }
    sf::Bridge::getInstance().setRoomVariables(variables.getVariables(), room);
}

// The room that refused is dropped first, or the next attempt would choose it again. The search
// thus works through the candidates by medal gap and makes a room of its own when none is left.
// After a cancel there is nothing to leave, and the screen can go at once.
void SearchScene::onRoomJoinError() {
    ENGINE_ASSERT(joining_);
    joining_ = false;
    std::erase(candidates_, roomName_);
    if (cancelRequested_) {
        endRequestingCanceling();
    } else if (!beginJoiningRoom()) {
        beginCreatingRoom();
    }
}

void SearchScene::onUserEnterRoom(const sf::UserPtr& user) {
    ENGINE_ASSERT(!user->IsSelf());
}

void SearchScene::onUserExitRoom(const sf::UserPtr& user, const sf::RoomPtr& room) {
    // The client may still be leaving the room of its last match, and that exit must not be taken
    // for the end of this search's leaving.
    if (room->Name() != roomName_) {
        return;
    }
    if (user->IsSelf()) {
        endLeavingRoom();
    } else if (joined_) {
        playIfComplete(room);
    }
}

/// A cancel leaves a joined room at once, so a search that is still in its room wants to play.
void SearchScene::onSetRoomVariables(const sf::RoomPtr& room) {
    if (joined_ && room->Name() == roomName_) {
        playIfComplete(room);
    }
}

} // namespace vorlisk
