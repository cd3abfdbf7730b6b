#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace server {

/// What one client, and all the clients of one address together, may take of the server. Only
/// registrations and new rooms are counted over time: a burst of messages is no abuse.
struct Limits {
    std::size_t connections = 1000;
    /// Without a login under a name, which an anonymous one only leads to.
    std::chrono::milliseconds timeWithoutLogin = std::chrono::seconds(60);
    std::chrono::milliseconds timeWithoutTraffic = std::chrono::seconds(20);
    /// What may wait for a client that does not read.
    std::size_t queuedBytes = 2 * 1024 * 1024;
    int failedLogins = 5;
    int registrations = 3;
    /// Rooms that a client has made and not yet joined.
    int waitingRooms = 4;

    // Far more than a household or a LAN party behind one address needs, and far less than would
    // fill the server: 64 connections hold at most 320 of its 1000 rooms.
    std::size_t connectionsPerAddress = 64;
    int registrationsPerAddress = 60;
    int roomsPerAddress = 120;
    /// What registrations and rooms are counted over.
    std::chrono::milliseconds addressWindow = std::chrono::minutes(1);
};

/// The longest name of a room, map, character, player or variable, in bytes.
constexpr std::size_t MaxNameBytes = 64;
/// The longest list that is carried as text.
constexpr std::size_t MaxListBytes = 4096;
/// The most rows of the leaderboard in one reply, and of a player's history.
constexpr int MaxRows = 100;
constexpr std::size_t MaxUserVariables = 16;
constexpr int MaxRound = 16;
/// The lowest rating of the game's highest rank; a bot is never rated above it.
constexpr int MaxBotMedal = 3300;
/// The largest frame that one player may have passed on to the other.
constexpr std::size_t MaxRelayedBytes = 32 * 1024;

/// How a server is run.
struct Options {
    /// Starts from the settings of the build.
    Options();

    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    int port;
    std::filesystem::path database = "vorlisk.db";
    std::string zone;
    std::string loginPassword;
    /// The version that the server expects of its clients.
    int version = 15;
    bool rankingRooms = false;
    Limits limits;
    /// Gets each line for the operator, on the server's thread.
    std::function<void(const std::string& line)> log = [](const std::string&) {};
};

} // namespace server
