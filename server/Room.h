#pragma once

#include "server/Options.h"
#include "server/Session.h"
#include "wire/Value.h"

#include <array>
#include <bitset>
#include <string>

namespace server {

/// What a room shows of a player. It comes from the player's record, whatever the player writes.
struct Identity {
    std::string nickname;
    std::string character;
    int medal = 0;
};

/// The two seats of one match, its variables, and the rules for what each player may say in it.
/// Seat 1 is kept for the creator. Whatever breaks a rule is dropped without an answer.
class Room {
public:
    Room(int id, std::string name, const Session& creator, wire::Object variables);

    int getId() const { return id_; }
    const std::string& getName() const { return name_; }
    /// Whether the room was made by this client, which has yet to join it.
    bool isWaitingFor(const Session& session) const { return awaited_ == &session; }
    bool isEmpty() const { return countUsers() == 0; }
    /// Whether the room turns a second player away.
    bool isLocked() const;

    /// The room as a room list shows it.
    wire::Object describe() const;
    /// A message about this room that carries its user count and its lock.
    wire::Object makeMessage(const char* type) const;

    bool admits(const Session& session) const;
    void join(Session& session);
    void leave(Session& session);
    void setHidden(bool hidden) { hidden_ = hidden; }

    /// The sender's seat shows `identity` for what the sender writes of it; player 1 also writes
    /// the bot's seat, which shows what is written if it could be one of the game's bots.
    void setVariables(const Session& sender, const wire::Object& variables,
                      const Identity& identity);
    /// Passes a match command on to those who should get it; ignores any other command.
    void relay(const Session& sender, const std::string& command, const wire::Object& params);
    void sendToAll(const wire::Object& message, const Session* except = nullptr) const;

private:
    enum class Holder { Nobody, Player, Bot, Departed };

    struct Seat {
        Holder holder = Holder::Nobody;
        /// Set while a player holds the seat.
        Session* session = nullptr;
        std::bitset<MaxRound + 1> ready;
    };

    Seat& getSeat(int number) { return seats_.at(number - 1); }
    const Seat& getSeat(int number) const { return seats_.at(number - 1); }
    int getSeatOf(const Session& session) const;
    int countUsers() const;

    void vacate(int seat);
    /// Returns the bot's variables if it can have the second seat now.
    wire::Object seatBot(const wire::Object& variables);
    void publish(const wire::Object& variables);
    void declareReady(int sender, const wire::Object& params);
    void announceReady(int seat, int round);
    void endRound(const wire::Object& params);

    const int id_;
    const std::string name_;
    const Session* awaited_;
    /// The variables that the room was made with, which everyone sees, and all of them.
    const wire::Object publicVariables_;
    wire::Object variables_;
    std::array<Seat, 2> seats_;
    bool hidden_ = false;
    /// A bot that came too late for the second seat. It gets it if that player leaves unnamed.
    wire::Object spareBot_;
    std::bitset<MaxRound + 1> endedRounds_;
};

} // namespace server
