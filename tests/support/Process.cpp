/*
 * Starts a program as a child, with a message socket as its standard input and a file collecting
 * its output. The child's end is noticed by polling and its status is kept in `status_`, which
 * then tells the other methods that the process id is no longer theirs to use.
 */
#include "support/Process.h"

#include "support/Driver.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace test {

namespace {

constexpr int CouldNotRun = 127;
constexpr int Signalled = 128;
constexpr timeval ExchangePatience{.tv_sec = 120, .tv_usec = 0};

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged until
// execve.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Process::Process(const std::filesystem::path& program, std::vector<std::string> arguments,
                 std::vector<std::string> environment) {
    // An absolute program replaces the folders before it, by the rules of path joining.
    arguments.insert(arguments.begin(), buildFolder() / "bin" / program);
    for (char** entry = environ; *entry; ++entry) {
        // The inherited entries follow the caller's, so a lookup that takes the first match finds
        // the caller's value.
        environment.emplace_back(*entry);
    }
    // Built before the fork, because a child of a program with several threads should not allocate
    // memory.
    const auto argumentList = pointersTo(arguments);
    const auto environmentList = pointersTo(environment);
    const int output = open(folder_.write("output", "").c_str(), O_WRONLY | O_APPEND);
    int ends[2] = {-1, -1};
    socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends);
    socket_ = ends[0];
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &ExchangePatience, sizeof ExchangePatience);

    id_ = fork();
    if (id_ == 0) {
        // Has the kernel kill the child if the test dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // A socket that the child held on to would stay open after the test has closed it.
        closefrom(STDERR_FILENO + 1);
        execve(argumentList[0], argumentList.data(), environmentList.data());
        _exit(CouldNotRun);
    }
    close(output);
    // With this copy closed, the child's end of the socket disappears with the child, and a
    // waiting receive returns at once.
    close(ends[1]);
    // Besides reporting the failure, a set status keeps signal() from using the id -1, which kill
    // takes to mean every process it can reach.
    if (id_ < 0) {
        status_ = CouldNotRun;
    }
}

Process::~Process() {
    if (isRunning()) {
        signal(SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(socket_);
}

std::optional<std::string> Process::exchange(const std::string& message) const {
    sendMessage(socket_, message);
    return receiveMessage(socket_);
}

bool Process::waitForOutput(const std::string& text) {
    const auto written = [&] { return getOutput().find(text) != std::string::npos; };
    // Looks once more after the wait, since the program may write the text and end between the two
    // checks.
    return waitUntil([&] { return written() || !isRunning(); }) && written();
}

void Process::signal(int number) const {
    // Once the child has been reaped, the system may give its id to another process.
    if (!status_) {
        kill(id_, number);
    }
}

bool Process::isRunning() {
    // A child can be reaped only once, so the status is stored and waitpid is not called again. An
    // exit with 3 gives 3, and SIGKILL, number 9, gives 137.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : Signalled + WTERMSIG(status);
    }
    return !status_;
}

int Process::wait() {
    return waitUntil([this] { return !isRunning(); }) ? *status_ : -1;
}

std::size_t getPeakBytesOf(pid_t id) {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    std::size_t kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            status >> kibibytes;
        }
    }
    // The kernel counts in units of 1024 bytes, so 2048 gives 2097152. Without a readable entry
    // the result is 0.
    return kibibytes * 1024;
}

/// The closing null goes along, since a message of no bytes would read as the socket's end.
void sendMessage(int socket, const std::string& message) {
    send(socket, message.c_str(), message.size() + 1, MSG_NOSIGNAL);
}

std::optional<std::string> receiveMessage(int socket) {
    // Asks for the full length of the next message without taking it off the socket, and tries
    // again when a signal interrupts. "hi" gives 3, because of the closing null that is dropped
    // below.
    const ssize_t size = TEMP_FAILURE_RETRY(recv(socket, nullptr, 0, MSG_PEEK | MSG_TRUNC));
    // Zero means that the other end has closed; a negative size is an error, which includes the
    // receive timeout.
    if (size <= 0) {
        return std::nullopt;
    }
    std::string message(static_cast<std::size_t>(size), '\0');
    recv(socket, message.data(), message.size(), 0);
    message.pop_back();
    return message;
}

} // namespace test
