/*
 * Formats and prints the report's lines, and keeps the state that the benchmarks share: the brief
 * flag and the targets by name. A name without a target yields one of kind `None`, which prints no
 * bound.
 */
#include "Figures.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace bench {
namespace {

bool briefRun = false;

// Other files call `setTarget` from their initialisers, possibly before this file's globals are
// ready, so the map is made on first use.
std::map<std::string, Target>& getTargets() {
    static std::map<std::string, Target> targets;
    return targets;
}

// For example, 16 prints as "16", 16.667 as "16.67" and 1234.56 as "1235".
std::string formatFigure(double value) {
    return fmt::sprintf(value == std::round(value) || value >= 1000 ? "%.0f" : "%.2f", value);
}

std::string describe(Target target, double value) {
    if (target.kind == Target::Kind::None) {
        return "";
    }
    const char* bound = target.kind == Target::Kind::AtMost ? "at most" : "at least";
    const char* verdict = isBrief() ? "" : target.isMetBy(value) ? "met" : "MISSED";
    return fmt::sprintf("%-14s %s", fmt::sprintf("%s %g", bound, target.limit), verdict);
}

} // namespace

void report(const std::string& what, double value, const std::string& unit, Target target) {
    fmt::printf("  %-54s %8s %-6s %s\n", what, formatFigure(value), unit, describe(target, value));
}

bool setTarget(const std::string& what, Target target) {
    getTargets()[what] = target;
    return true;
}

Target findTarget(const std::string& what) {
    const auto found = getTargets().find(what);
    return found != getTargets().end() ? found->second : Target{};
}

bool isBrief() {
    return briefRun;
}

void setBrief(bool brief) {
    briefRun = brief;
}

Milliseconds getQuantile(std::vector<Milliseconds> samples, double share) {
    if (samples.empty()) {
        return {};
    }
    // Picks the nearest rank: half of 4 samples gives lround(1.5) = 2, the third smallest. Only
    // the local copy is reordered.
    const auto place = samples.begin() + std::lround(share * (samples.size() - 1));
    std::ranges::nth_element(samples, place);
    return *place;
}

} // namespace bench
