#pragma once

#include "support/Folders.h"

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// The most memory that a process has held at once.
std::size_t getPeakBytesOf(pid_t id);

/// Another program, which is killed when this goes or the test's own process dies.
class Process {
public:
    /// A relative `program` is one of the build's, such as "vorlisk-server". `environment` adds
    /// entries of the form NAME=value.
    Process(const std::filesystem::path& program, std::vector<std::string> arguments,
            std::vector<std::string> environment = {});
    ~Process();

    /// All that it has written to its standard output and error so far.
    std::string getOutput() const { return folder_.read("output"); }
    /// False when the program ends, or a minute passes, without writing the text.
    [[nodiscard]] bool waitForOutput(const std::string& text);

    /// Its standard input is a socket that keeps messages apart. This sends one and waits for one
    /// in return: nothing when the program ends, or two minutes pass, without it.
    std::optional<std::string> exchange(const std::string& message) const;

    std::size_t getPeakBytes() const { return getPeakBytesOf(id_); }

    void signal(int number) const;
    bool isRunning();
    /// The exit status as a shell gives it: 128 plus the number of a signal that ended it.
    /// -1 when it has not ended within a minute.
    int wait();

private:
    TemporaryFolder folder_;
    pid_t id_;
    int socket_;
    std::optional<int> status_;
};

/// The two halves of `Process::exchange`, which the other program uses on its standard input.
void sendMessage(int socket, const std::string& message);
std::optional<std::string> receiveMessage(int socket);

} // namespace test
