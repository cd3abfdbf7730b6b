// Runs each benchmark in a process of its own: the game's singletons last as long as their process,
// and one benchmark must not find the caches warm, or the memory taken, by another.

#include "Figures.h"

#include <benchmark/benchmark.h>
#include <fmt/printf.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace {

/// Prints what Google Benchmark has measured in the form of the other figures.
class Reporter : public benchmark::BenchmarkReporter {
public:
    bool hasFailed() const { return failed_; }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::printf("  %s\n", run.error_message);
                failed_ = true;
            } else if (!run.report_label.empty()) {
                bench::report(run.report_label, run.GetAdjustedRealTime(),
                              benchmark::GetTimeUnitString(run.time_unit),
                              bench::findTarget(run.report_label));
            }
            for (const auto& [name, counter] : run.counters) {
                bench::report(name, counter, "",
                              bench::findTarget(run.run_name.function_name + "/" + name));
            }
        }
    }

private:
    bool failed_ = false;
};

void setOption(std::string option) {
    static char program[] = "vorlisk-bench";
    char* arguments[] = {program, option.data()};
    int count = std::size(arguments);
    benchmark::Initialize(&count, arguments);
}

/// Those that --benchmark_filter lets through.
std::vector<std::string> listBenchmarks() {
    std::stringstream listing;
    Reporter reporter;
    reporter.SetOutputStream(&listing);
    setOption("--benchmark_list_tests=true");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    setOption("--benchmark_list_tests=false");

    std::vector<std::string> names;
    for (std::string name; std::getline(listing, name);) {
        names.push_back(name);
    }
    return names;
}

/// False when the benchmark could not do its work. A missed target is only reported.
bool runApart(const std::string& name) {
    fmt::printf("\n%s\n", name.substr(0, name.find('/')));
    const pid_t child = fork();
    if (child == 0) {
        Reporter reporter;
        const bool ran = benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "$") == 1;
        const bool worked = ran && !reporter.hasFailed() && !testing::Test::HasFailure();
        std::exit(worked ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
        fmt::printf("  FAILED\n");
        return false;
    }
    return true;
}

void printLoad() {
    double load = 0;
    getloadavg(&load, 1);
    fmt::printf("Load average %.1f on %d cores\n", load, std::thread::hardware_concurrency());
}

} // namespace

int main(int argc, char** argv) {
    // What is still in the buffer at a fork would be printed twice.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    benchmark::Initialize(&argc, argv);
    if (argc > 2 || (argc == 2 && argv[1] != std::string_view("--brief"))) {
        fmt::fprintf(stderr, "usage: vorlisk-bench [--brief] [--benchmark_filter=REGEX]\n");
        return EXIT_FAILURE;
    }
    if (argc == 2) {
        bench::setBrief(true);
        setOption("--benchmark_min_time=0.001");
    }

    printLoad();
    const std::vector<std::string> names = listBenchmarks();
    const auto worked = std::ranges::count_if(names, runApart);
    return worked > 0 && worked == std::ssize(names) ? EXIT_SUCCESS : EXIT_FAILURE;
}
