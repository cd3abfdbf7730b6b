#pragma once

#include "client-kit/Transport.h"
#include "smartfox/SFRequest.h"
#include "support/game/Messages.h"
#include "wire/Value.h"

#include <string>
#include <vector>

namespace test {

/// A second client that says whatever a test wants, such as an opponent. Every call returns once
/// the server has handled it, so nothing here needs a wait; none of them steps the engine.
class ScriptedClient {
public:
    /// Connects without logging in.
    explicit ScriptedClient(int port);
    /// Connects and logs in; anonymously for an empty name.
    ScriptedClient(int port, const std::string& name);

    void logIn(const std::string& name);
    void disconnect() { transport_.disconnect(); }
    /// False once the server has closed the connection.
    bool isConnected();

    void send(const wire::Object& message);
    void sendCommand(const std::string& command, wire::Object params = {});
    void sendRequest(const sf::IRequest& request);
    /// Sends a command and gives the parameters of its reply.
    wire::Object ask(const std::string& command, wire::Object params = {});

    /// Takes the rating, makes a room, joins it as player 1 and introduces itself. Returns the
    /// room's id.
    int hostRoom(const std::string& roomName, const std::string& mapName = "rock",
                 int medal = 1000);
    /// Joins without introducing itself. False when the server refuses.
    bool joinRoom(int roomId);
    /// Chooses the character, takes the rating and writes the four variables of its seat, with the
    /// login name as the nickname.
    void introduce(const std::string& character = "Peter", int medal = 1000);
    void setRoomVariables(const wire::Object& variables);
    void setReady(int round);
    void leaveRoom();

    /// The id of the latest room that the server has told of, or 0.
    int getNewestRoomId();
    /// The seat in the joined room.
    int getSeat() const { return seat_; }

    /// Hands over all messages of a type that have arrived since it was last taken.
    std::vector<wire::Object> take(const std::string& type);
    /// The same for the parameters of one command's replies or passed-on messages.
    std::vector<wire::Object> takeCommands(const std::string& command);
    /// Hands over all that has not been taken, in order.
    std::vector<wire::Object> takeAll();

private:
    void receive();

    Sfs2X::Transport transport_;
    std::vector<wire::Object> inbox_;
    std::string name_;
    bool connected_ = false;
    int newestRoomId_ = 0;
    int roomId_ = 0;
    int seat_ = 0;
};

} // namespace test
