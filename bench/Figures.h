#pragma once

#include <chrono>
#include <string>
#include <vector>

/// What the benchmarks share: timing, and figures that are printed beside their targets.
namespace bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Microseconds = std::chrono::duration<double, std::micro>;

inline constexpr Milliseconds OneFrame(1000.0 / 60);
inline constexpr double BytesPerMebibyte = 1024 * 1024;

struct Target {
    enum class Kind { None, AtMost, AtLeast };

    Kind kind = Kind::None;
    double limit = 0;

    bool isMetBy(double value) const {
        return kind == Kind::None || (kind == Kind::AtMost ? value <= limit : value >= limit);
    }
};

constexpr Target atMost(double limit) {
    return {Target::Kind::AtMost, limit};
}

constexpr Target atLeast(double limit) {
    return {Target::Kind::AtLeast, limit};
}

/// Prints one line of the report.
void report(const std::string& what, double value, const std::string& unit, Target target = {});

/// Gives a figure of Google Benchmark, by the label or counter that it is printed under, a target.
/// Returns true, so that a benchmark's file can set its targets when the program starts.
bool setTarget(const std::string& what, Target target);
Target findTarget(const std::string& what);

/// In a brief run each benchmark only shows that it still works, and its figures mean nothing.
bool isBrief();
void setBrief(bool brief);

Milliseconds measure(const auto& work) {
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

/// The time that a share of the samples, from 0 to 1, stays within. Zero without samples.
Milliseconds getQuantile(std::vector<Milliseconds> samples, double share);

inline Milliseconds getMedian(const std::vector<Milliseconds>& samples) {
    return getQuantile(samples, 0.5);
}

} // namespace bench
