#include "support/Process.h"

#include "support/Driver.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace test {

namespace {

constexpr int CouldNotRun = 127;
constexpr int Signalled = 128;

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
    arguments.insert(arguments.begin(), buildFolder() / "bin" / program);
    for (char** entry = environ; *entry; ++entry) {
        environment.emplace_back(*entry);
    }
    const auto argumentList = pointersTo(arguments);
    const auto environmentList = pointersTo(environment);
    const int output = open(folder_.write("output", "").c_str(), O_WRONLY | O_APPEND);

    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // A socket that the child held on to would stay open after the test has closed it.
        closefrom(STDERR_FILENO + 1);
        execve(argumentList[0], argumentList.data(), environmentList.data());
        _exit(CouldNotRun);
    }
    close(output);
    if (id_ < 0) {
        status_ = CouldNotRun;
    }
}

Process::~Process() {
    if (isRunning()) {
        signal(SIGKILL);
        waitpid(id_, nullptr, 0);
    }
}

bool Process::waitForOutput(const std::string& text) {
    const auto written = [&] { return getOutput().find(text) != std::string::npos; };
    return waitUntil([&] { return written() || !isRunning(); }) && written();
}

std::size_t Process::getPeakBytes() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    std::size_t kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            status >> kibibytes;
        }
    }
    return kibibytes * 1024;
}

void Process::signal(int number) const {
    if (!status_) {
        kill(id_, number);
    }
}

bool Process::isRunning() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : Signalled + WTERMSIG(status);
    }
    return !status_;
}

int Process::wait() {
    return waitUntil([this] { return !isRunning(); }) ? *status_ : -1;
}

} // namespace test
