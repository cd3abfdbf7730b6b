/*
 * Starts the server program with its database and port added to the arguments, then waits for the
 * output that announces the port.
 */
#include "support/game/ServerProcess.h"

#include <gtest/gtest.h>

namespace test {

namespace {

std::vector<std::string> withPlaces(std::vector<std::string> arguments, const std::string& database,
                                    int port) {
    arguments.insert(arguments.end(), {"--db", database, "--port", std::to_string(port)});
    return arguments;
}

} // namespace

ServerProcess::ServerProcess(const std::string& database, int port,
                             const std::vector<std::string>& arguments)
    : Process("vorlisk-server", withPlaces(arguments, database, port)) {
    const std::string announcement = "listening on 127.0.0.1 port ";
    if (waitForOutput(announcement)) {
        const std::string output = getOutput();
        // The announced port counts, as the one asked for may be 0. stoi stops at the first
        // character after the digits. Without an announcement port_ stays 0.
        port_ = std::stoi(output.substr(output.find(announcement) + announcement.size()));
    } else {
        ADD_FAILURE() << "The server did not start: " << getOutput();
    }
}

} // namespace test
