/*
 * Hooks a callback for each kind of bridge event to one shared list, so that a test can compare
 * what happened, and in which order, with plain strings. Extension replies also leave their
 * parameters under the command name, which is where ask() finds them once takeEvents() has pumped
 * the bridge. Events pile up until takeEvents() is called, so a test drops those of its setup
 * before it compares.
 */
#include "network/NetworkTest.h"

#include <fmt/format.h>

namespace test {

NetworkTest::NetworkTest() {
    using Names = const std::vector<std::string>&;
    const auto note = [this](const std::string& what) {
        // The text is captured by copy, because the callback runs long after this constructor's
        // locals are gone.
        return [this, what](const auto&...) { events.push_back(what); };
    };
    const auto noteName = [this](const std::string& what) {
        return [this, what](const auto& subject, const auto&...) {
            events.push_back(what + " " + subject->Name());
        };
    };
    const auto noteVariables = [this](const auto&, Names names) {
        events.push_back(fmt::format("set {}", fmt::join(names, " ")));
    };

    bridge.initialize();
    listen<sf::ConnectionListener>(
        [this](bool success) { events.push_back(success ? "connected" : "not connected"); });
    listen<sf::ConnectionLostListener>(note("lost"));
    listen<sf::LoginListener>(noteName("login"));
    listen<sf::LoginErrorListener>([this](int code, const std::string& message) {
        events.push_back(fmt::format("login error {}: {}", code, message));
    });
    listen<sf::LogoutListener>(note("logout"));
    listen<sf::RoomAddListener>(noteName("added"));
    listen<sf::RoomRemoveListener>(noteName("removed"));
    listen<sf::RoomJoinListener>(noteName("joined"));
    listen<sf::RoomCreationErrorListener>(note("creation error"));
    listen<sf::RoomJoinErrorListener>(note("join error"));
    listen<sf::UserEnterRoomListener>(noteName("enter"));
    listen<sf::UserExitRoomListener>([this](const sf::UserPtr& user, const sf::RoomPtr& room) {
        events.push_back((user->IsSelf() ? "I" : user->Name()) + " left " + room->Name());
    });
    listen<sf::SetRoomVariablesListener>(noteVariables);
    listen<sf::SetUserVariablesListener>(noteVariables);
    listen<sf::ExtensionResponseListener>(
        [this](const std::string& command, const sf::Params& params) {
            events.push_back(command);
            received[command] = params;
        });
}

std::vector<std::string> NetworkTest::takeEvents() {
    pumpBridge();
    // Leaves an empty list behind, so no event is handed over twice.
    return std::exchange(events, {});
}

sf::Params NetworkTest::ask(const sf::IRequest& request) {
    sf::Params& reply = received[request.getRequestId()];
    // An empty object replaces the reply of an earlier call, so a missing answer can't pass for a
    // new one. The reference stays good while the listener assigns to the same key, as a std::map
    // doesn't move its elements.
    reply = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    bridge.sendRequest(request);
    // This also uses up the other events that were waiting.
    EXPECT_THAT(takeEvents(), testing::Contains(request.getRequestId()));
    return reply;
}

} // namespace test
