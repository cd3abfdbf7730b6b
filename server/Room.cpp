/*
 * Runs one room of two seats: who holds them, the variables, and the messages between them. The
 * room first waits for its creator, who takes the first seat; the second goes to another player or
 * to a bot that the first player describes. What holds a seat decides whether the room is locked
 * and whom a newcomer would meet. A round can end only when both seats are ready for it, so a
 * departed seat is declared ready on its behalf and the other player can go on. Variables are kept
 * as well as sent, so that whoever joins later gets them all at once.
 */
#include "server/Room.h"

#include "server/Catalogue.h"
#include "wire/Frame.h"
#include "wire/Protocol.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace server {

namespace {

constexpr int FirstSeat = 1;
constexpr int SecondSeat = 2;
constexpr char BotLoginName[] = "___ai";

constexpr char ReadyCommand[] = "vorlisk_ready";
constexpr char EndRoundCommand[] = "vorlisk_end_round_request";
constexpr char ObjectsCommand[] = "vorlisk_update_object";
constexpr std::string_view CommandsForTheOpponent[] = {
    "vorlisk_update_player", "vorlisk_update_item",   "vorlisk_break_tile",
    "vorlisk_crack_tile",    "vorlisk_ranged_attack",
};

int getOtherSeat(int seat) {
    return seat == FirstSeat ? SecondSeat : FirstSeat;
}

// Has to hold before a round is used as an index into the ready or ended flags.
bool isRound(int round) {
    return round >= 1 && round <= MaxRound;
}

// What a seat's variables are called after "player" and the seat's number.
constexpr char LoginName[] = "LoginName";
constexpr char Nickname[] = "Nickname";
constexpr char CharacterName[] = "CharacterName";
constexpr char Medal[] = "Medal";

// Seat 2 and "Medal" give "player2Medal".
std::string getVariableName(int seat, const std::string& what) {
    return "player" + std::to_string(seat) + what;
}

constexpr std::string_view BotNicknames[] = {"AI"};
/// Or this followed by digits, as a guest's login name is.
constexpr std::string_view BotNicknamePrefix = "guest";

// "AI" and "guest42" pass; "guest" alone and "guest4a" do not.
bool isBotNickname(const wire::Value& value) {
    const auto* nickname = value.getIf<std::string>();
    if (!nickname || nickname->size() > MaxNameBytes) {
        return false;
    }
    if (std::ranges::count(BotNicknames, *nickname) > 0) {
        return true;
    }
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    return nickname->starts_with(BotNicknamePrefix) &&
           nickname->size() > BotNicknamePrefix.size() &&
           std::all_of(nickname->begin() + BotNicknamePrefix.size(), nickname->end(), isDigit);
}

bool isBotCharacter(const wire::Value& value) {
    const auto* character = value.getIf<std::string>();
    return character && isCharacter(*character);
}

bool isBotMedal(const wire::Value& value) {
    // Only a value held as an integer will do; a number written as text is refused.
    const auto* medal = value.getIf<std::int32_t>();
    return medal && *medal >= 0 && *medal <= MaxBotMedal;
}

/// What the sender writes of its own seat is shown as its record has it. The login name is the
/// sender's, whatever is written; only which of the four are written is the sender's to say.
wire::Object pickOwnVariables(const wire::Object& variables, int seat, const std::string& loginName,
                              const Identity& identity) {
    const std::pair<std::string, wire::Value> own[] = {
        {getVariableName(seat, LoginName), loginName},
        {getVariableName(seat, Nickname), identity.nickname},
        {getVariableName(seat, CharacterName), identity.character},
        {getVariableName(seat, Medal), identity.medal},
    };
    wire::Object picked;
    for (const auto& [name, value] : own) {
        if (variables.contains(name)) {
            picked.set(name, value);
        }
    }
    return picked;
}

/// The bot's variables: all that are written, or none when any could not be a bot's.
wire::Object pickBotVariables(const wire::Object& variables) {
    constexpr std::pair<const char*, bool (*)(const wire::Value&)> checks[] = {
        {Nickname, isBotNickname}, {CharacterName, isBotCharacter}, {Medal, isBotMedal}};
    wire::Object picked;
    if (const auto name = getVariableName(SecondSeat, LoginName); variables.contains(name)) {
        // Whatever login name was written for the bot, this fixed one is used.
        picked.set(name, BotLoginName);
    }
    for (const auto& [what, isValid] : checks) {
        const auto name = getVariableName(SecondSeat, what);
        if (const wire::Value* value = variables.find(name)) {
            if (!isValid(*value)) {
                // Drops what was picked before as well, the login name included, so a bot is never
                // seated with only part of its description.
                return {};
            }
            picked.set(name, *value);
        }
    }
    return picked;
}

void merge(wire::Object& into, const wire::Object& changes) {
    for (const auto& [name, value] : changes.getMembers()) {
        into.set(name, value);
    }
}

} // namespace

// The list of rooms shows publicVariables_, while publish() changes variables_ alone. The copy has
// to be made before the move, so publicVariables_ must be declared first.
Room::Room(int id, std::string name, const Session& creator, wire::Object variables)
    : id_(id), name_(std::move(name)), awaited_(&creator), publicVariables_(variables),
      variables_(std::move(variables)) {}

wire::Object Room::describe() const {
    return {{"id", id_},
            {"name", name_},
            {"group", "default"},
            {"game", true},
            {"userCount", countUsers()},
            {"locked", isLocked()},
            {"variables", publicVariables_}};
}

wire::Object Room::makeMessage(const char* type) const {
    return {{"type", type}, {"roomId", id_}, {"userCount", countUsers()}, {"locked", isLocked()}};
}

bool Room::admits(const Session& session) const {
    if (awaited_) {
        return isWaitingFor(session);
    }
    // One user in an unlocked room means that the first seat is taken and the second is free. The
    // last test keeps the first player from taking both.
    return !isLocked() && countUsers() == 1 && getSeat(FirstSeat).session != &session;
}

void Room::join(Session& session) {
    // Clears the wait and tells in the same step who has come: the awaited creator gets the first
    // seat, anyone after that the second. admits() must have been asked before.
    const int seat = std::exchange(awaited_, nullptr) ? FirstSeat : SecondSeat;
    // A whole new seat, so no ready flag of an earlier holder is left. It is filled before the
    // messages below are made, so their user count includes the newcomer.
    getSeat(seat) = {Holder::Player, &session, {}};

    wire::Array others;
    if (Session* other = getSeat(getOtherSeat(seat)).session) {
        others.emplace_back(other->describe(getOtherSeat(seat)));
        wire::Object entered = makeMessage(wire::type::UserEnter);
        entered.set("user", session.describe(seat));
        other->send(entered);
    }
    wire::Object joined = makeMessage(wire::type::JoinRoom);
    merge(joined, {{"seat", seat}, {"others", others}, {"variables", variables_}});
    session.send(joined);
}

void Room::leave(Session& session) {
    const int seat = getSeatOf(session);
    // Comes before the message is made, so that its user count is without the one who leaves.
    vacate(seat);
    wire::Object left = makeMessage(wire::type::UserExit);
    left.set("userId", session.getId());
    // Sent directly, since the vacated seat no longer leads sendToAll to this session.
    session.send(left);
    sendToAll(left);

    if (getSeat(seat).holder == Holder::Nobody) {
        // The seat is free again, so a bot that was put aside now takes it. With none put aside,
        // both calls do nothing.
        publish(seatBot(std::exchange(spareBot_, {})));
        return;
    }
    for (int round = 1; round <= MaxRound; ++round) {
        // Catches up on rounds that the other seat is already waiting in. If the other is ready
        // for round 3 and the leaver only for 1 and 2, round 3 is announced for the leaver.
        if (getSeat(getOtherSeat(seat)).ready[round] && !getSeat(seat).ready[round]) {
            announceReady(seat, round);
        }
    }
}

void Room::setVariables(const Session& sender, const wire::Object& variables,
                        const Identity& identity) {
    const int seat = getSeatOf(sender);
    wire::Object accepted = pickOwnVariables(variables, seat, sender.getName(), identity);
    if (seat == FirstSeat) {
        // Only the first seat can describe the bot; from the second, such variables are dropped.
        merge(accepted, seatBot(pickBotVariables(variables)));
    }
    publish(accepted);
}

void Room::relay(const Session& sender, const std::string& command, const wire::Object& params) {
    const int seat = getSeatOf(sender);
    if (command == ReadyCommand) {
        declareReady(seat, params);
    } else if (command == EndRoundCommand) {
        endRound(params);
    } else if (command == ObjectsCommand && seat == FirstSeat) {
        // Goes back to the sender as well, unlike the commands for the opponent below. Commands
        // that match no branch are dropped.
        sendToAll(makeExtensionMessage(command, params));
    } else if (std::ranges::count(CommandsForTheOpponent, command) > 0) {
        sendToAll(makeExtensionMessage(command, params), &sender);
    }
}

void Room::sendToAll(const wire::Object& message, const Session* except) const {
    const std::string frame = wire::encodeFrame(message);
    for (const Seat& seat : seats_) {
        // A frame over the limit reaches neither seat, whichever message it carries.
        if (seat.session && seat.session != except && frame.size() <= MaxRelayedBytes) {
            seat.session->sendFrame(frame);
        }
    }
}

int Room::getSeatOf(const Session& session) const {
    // Takes for granted that the session sits here: one that does not would count as the second
    // seat.
    return getSeat(FirstSeat).session == &session ? FirstSeat : SecondSeat;
}

int Room::countUsers() const {
    // Bots and departed players are not counted.
    return static_cast<int>(std::ranges::count(seats_, Holder::Player, &Seat::holder));
}

bool Room::isLocked() const {
    // A room that would refuse a second player has to look that way, or searches would try it.
    return hidden_ || std::ranges::any_of(seats_, [](const Seat& seat) {
               return seat.holder == Holder::Bot || seat.holder == Holder::Departed;
           });
}

void Room::vacate(int seat) {
    // A second player who goes before giving a name has started no match: the seat is free again.
    const bool free = seat == SecondSeat && !variables_.contains(getVariableName(seat, LoginName));
    // The first seat is never free again, so a room stays locked once its creator has left.
    getSeat(seat).holder = free ? Holder::Nobody : Holder::Departed;
    getSeat(seat).session = nullptr;
}

wire::Object Room::seatBot(const wire::Object& variables) {
    Seat& seat = getSeat(SecondSeat);
    // Without this, any variables written by the first player would seat a bot, even those that
    // say nothing of one.
    if (variables.getMembers().empty()) {
        return {};
    }
    if (seat.holder == Holder::Nobody || seat.holder == Holder::Bot) {
        seat.holder = Holder::Bot;
        return variables;
    }
    // The second seat belongs to a player, present or departed, so the bot is put aside, replacing
    // any earlier one, and nothing is published. leave() brings it in if the seat becomes free.
    spareBot_ = variables;
    return {};
}

void Room::publish(const wire::Object& variables) {
    if (!variables.getMembers().empty()) {
        merge(variables_, variables);
        sendToAll({{"type", wire::type::RoomVariables}, {"roomId", id_}, {"variables", variables}});
    }
}

void Room::declareReady(int sender, const wire::Object& params) {
    const int seat = params["playerId"].asInt();
    const int round = params["round"].asInt();
    // Players speak for their own seat. A bot has no session to speak for it, so the first player
    // does.
    const bool forBot = seat == SecondSeat && getSeat(SecondSeat).holder == Holder::Bot;
    // A seat is in the match once it has a name, and not before: a player who goes unnamed
    // leaves the seat free, and must leave nothing of its own behind in it.
    const bool named = variables_.contains(getVariableName(seat, LoginName));
    if (!isRound(round) || (seat != sender && !forBot) || !named) {
        return;
    }
    announceReady(seat, round);
    const Seat& other = getSeat(getOtherSeat(seat));
    // If seat 2 has departed and seat 1 declares round 4, both are announced for round 4, and the
    // round can be ended. The second test avoids announcing a seat twice.
    if (other.holder == Holder::Departed && !other.ready[round]) {
        announceReady(getOtherSeat(seat), round);
    }
}

void Room::announceReady(int seat, int round) {
    getSeat(seat).ready.set(round);
    // The variable goes first: a client reads it once, when the message arrives.
    publish({{getVariableName(seat, "Ready" + std::to_string(round)), true}});
    sendToAll(makeExtensionMessage(ReadyCommand, {{"playerId", seat}, {"round", round}}));
}

void Room::endRound(const wire::Object& params) {
    const int round = params["round"].asInt();
    const int winner = params["result"].asInt();
    // A result for a round to come would be ignored by the clients, and shut the real one out.
    const bool hasBegun =
        isRound(round) && getSeat(FirstSeat).ready[round] && getSeat(SecondSeat).ready[round];
    // The first valid result settles the round, and later reports for it are dropped. Results from
    // 0 to 2 are accepted.
    if (hasBegun && !endedRounds_[round] && winner >= 0 && winner <= SecondSeat) {
        endedRounds_.set(round);
        sendToAll(makeExtensionMessage(EndRoundCommand, {{"round", round}, {"result", winner}}));
    }
}

} // namespace server
