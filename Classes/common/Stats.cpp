/*
 * Looks up what a character's level is worth in fixed tables that start at level 1.
 */
#include "common/Stats.h"

#include <algorithm>
#include <array>

namespace vorlisk {
namespace {

constexpr std::array RunSpeeds{14.4f, 18.8f, 23.2f, 27.6f, 32.0f};
constexpr std::array Defenses{1, 10, 19, 29, 40};
constexpr std::array AttackIntervals{2.0f, 1.0f, 2.0f / 3.0f};

template <class Table>
auto entryOf(const Table& table, int level) {
    // Level 0 gives the first entry, and level 5 in a table of three gives the third. The size is
    // cast to int so that a negative level compares as negative.
    return table[std::clamp(level, 1, static_cast<int>(table.size())) - 1];
}

} // namespace

float getSpeedSkill(int level) {
    return entryOf(RunSpeeds, level);
}

int getDefense(int level) {
    return entryOf(Defenses, level);
}

float getAttSpeed(int level) {
    return entryOf(AttackIntervals, level);
}

} // namespace vorlisk
