/*
 * Reads the command line, runs the server until SIGINT or SIGTERM arrives, and stops it in order.
 * The main thread only waits, while the server works on its own thread.
 */
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/chrono.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <string>

namespace {

// Both threads log through this, so the line is built whole and written with one call. The flush
// makes it appear at once even when the output is a pipe or a file.
void printLine(const std::string& line) {
    const std::string stamped =
        fmt::format("{:%F %T} {}\n", fmt::localtime(std::time(nullptr)), line);
    // Unchecked: a log that cannot be written is no reason to stop serving.
    std::fputs(stamped.c_str(), stdout);
    std::fflush(stdout);
}

void serveUntilSignalled(const server::Options& options) {
    // Writing to a socket that the peer has closed would otherwise end the process; now the write
    // fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    // Blocked before the server's thread starts, so that only the wait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    server::Server server(options);
    // Asks the server for the port, since the option may be 0 for any free one.
    printLine(fmt::format("records in {}, listening on {} port {}", options.database.string(),
                          options.address, server.getPort()));
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    printLine("stopped");
}

} // namespace

int main(int argc, char** argv) {
    server::Options options;
    options.log = printLine;

    CLI::App app("The Vorlisk game server");
    // Applies only to options added afterwards, so it comes first. It makes the help show their
    // defaults.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.address, "The address to listen on; 0.0.0.0 for all")
        ->type_name("ADDRESS");
    app.add_option("--port", options.port, "The port to listen on; 0 for any free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--db", options.database, "The file that keeps the players' records")
        ->type_name("FILE");
    app.add_flag("--ranking-rooms", options.rankingRooms, "Make every room a ranking room");
    CLI11_PARSE(app, argc, argv);

    try {
        serveUntilSignalled(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorlisk-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
