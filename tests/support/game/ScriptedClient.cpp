/*
 * Talks to the server over its own transport and sorts what comes back. Each send is followed by
 * receive(), which flushes the transport, moves arrived messages to the inbox and notes the newest
 * room, the joined room and the seat on the way. The take functions remove what matches from the
 * inbox, and the rest stays until it is asked for. Room variables, readiness and leaving use the
 * noted room or seat, so a join has to come first.
 */
#include "support/game/ScriptedClient.h"

#include "smartfox/utils/SFRoomVariableNames.h"
#include "wire/Protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace test {

namespace {

// Both the taken and the remaining messages keep their order. The predicate goes over the messages
// twice and must give the same answers both times.
template <typename Predicate>
std::vector<wire::Object> extract(std::vector<wire::Object>& messages, Predicate wanted) {
    std::vector<wire::Object> taken;
    std::ranges::copy_if(messages, std::back_inserter(taken), wanted);
    std::erase_if(messages, wanted);
    return taken;
}

} // namespace

ScriptedClient::ScriptedClient(int port) {
    transport_.connect("127.0.0.1", port);
    // So that connected_ is up to date when the constructor returns.
    receive();
}

ScriptedClient::ScriptedClient(int port, const std::string& name) : ScriptedClient(port) {
    logIn(name);
    // Takes the reply out of the inbox, so that it does not turn up in a later takeAll().
    EXPECT_EQ(take(wire::type::Login).size(), 1u) << "Could not log in as " << name;
}

void ScriptedClient::logIn(const std::string& name) {
    name_ = name;
    send(makeLogin(name));
}

bool ScriptedClient::isConnected() {
    receive();
    return connected_;
}

void ScriptedClient::send(const wire::Object& message) {
    transport_.send(message);
    receive();
}

void ScriptedClient::sendCommand(const std::string& command, wire::Object params) {
    send(makeCommand(command, std::move(params)));
}

void ScriptedClient::sendRequest(const sf::IRequest& request) {
    sendCommand(request.getRequestId(), request.build()->Values());
}

wire::Object ScriptedClient::ask(const std::string& command, wire::Object params) {
    sendCommand(command, std::move(params));
    // Untaken replies to an earlier sendCommand() of the same name count too and fail the
    // expectation; the latest one is returned.
    const auto replies = takeCommands(command);
    EXPECT_EQ(replies.size(), 1u) << "Replies to " << command;
    return replies.empty() ? wire::Object() : replies.back();
}

int ScriptedClient::hostRoom(const std::string& roomName, const std::string& mapName, int medal) {
    // A room shows its creator's rating as the records have it.
    sendCommand("vorlisk_add_medal", {{"medal", medal}});
    sendCommand("vorlisk_create_room",
                {{"roomName", roomName}, {"mapName", mapName}, {"medal", medal}});
    // The announcement of the new room was read within sendCommand(), which is how newestRoomId_
    // comes to name it.
    EXPECT_TRUE(joinRoom(newestRoomId_)) << "Could not host " << roomName;
    introduce("Peter", medal);
    return roomId_;
}

bool ScriptedClient::joinRoom(int roomId) {
    send({{"type", wire::type::JoinRoom}, {"roomId", roomId}});
    // The absence of a refusal counts as success. The server's answer has set roomId_ and seat_
    // within send(); a refusal leaves them as they were.
    return take(wire::type::RoomJoinError).empty();
}

void ScriptedClient::introduce(const std::string& character, int medal) {
    // A seat shows what the records say, so the record comes first, as it does in the game.
    sendCommand("vorlisk_select_character", {{"characterName", character}});
    sendCommand("vorlisk_add_medal", {{"medal", medal}});
    setRoomVariables({{sf::variable::loginName(seat_), name_},
                      {sf::variable::nickname(seat_), name_},
                      {sf::variable::characterName(seat_), character},
                      {sf::variable::medal(seat_), medal}});
}

void ScriptedClient::setRoomVariables(const wire::Object& variables) {
    send({{"type", wire::type::RoomVariables}, {"roomId", roomId_}, {"variables", variables}});
}

void ScriptedClient::setReady(int round) {
    sendCommand("vorlisk_ready", {{"playerId", seat_}, {"round", round}});
}

void ScriptedClient::leaveRoom() {
    send({{"type", wire::type::LeaveRoom}, {"roomId", roomId_}});
}

int ScriptedClient::getNewestRoomId() {
    receive();
    return newestRoomId_;
}

std::vector<wire::Object> ScriptedClient::take(const std::string& type) {
    receive();
    return extract(inbox_,
                   [&](const wire::Object& message) { return message["type"].asText() == type; });
}

std::vector<wire::Object> ScriptedClient::takeCommands(const std::string& command) {
    receive();
    auto messages = extract(
        inbox_, [&](const wire::Object& message) { return message["cmd"].asText() == command; });
    for (wire::Object& message : messages) {
        // The copy is made first, since the parameters live inside the message that is
        // overwritten.
        message = wire::Object(message["params"].asObject());
    }
    return messages;
}

std::vector<wire::Object> ScriptedClient::takeAll() {
    receive();
    return std::exchange(inbox_, {});
}

void ScriptedClient::receive() {
    using Kind = Sfs2X::Arrival::Kind;
    // After the flush the answers to what was sent are among the arrivals below.
    EXPECT_TRUE(transport_.flush(std::chrono::seconds(60)));
    while (auto arrival = transport_.takeArrival()) {
        // Any arrival but a failed or lost connection shows that it stands, and the last one
        // decides.
        connected_ = arrival->kind != Kind::ConnectFailed && arrival->kind != Kind::Lost;
        if (arrival->kind != Kind::Message) {
            continue;
        }
        const wire::Object& message = inbox_.emplace_back(std::move(arrival->message));
        for (const wire::Value& room : message["rooms"].asArray()) {
            // The last room listed wins: ids 3 and 7 leave 7. An empty list changes nothing.
            newestRoomId_ = room.asObject()["id"].asInt();
        }
        if (message["type"].asText() == wire::type::RoomAdd) {
            newestRoomId_ = message["room"].asObject()["id"].asInt();
        } else if (message["type"].asText() == wire::type::JoinRoom) {
            roomId_ = message["roomId"].asInt();
            seat_ = message["seat"].asInt();
        }
    }
}

} // namespace test
