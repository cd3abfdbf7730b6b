#include "Loops.h"

#include <algorithm>
#include <map>
#include <utility>

namespace guide {
namespace {

constexpr int StretchRows = 16;
/// What a stretch counts as, in ticks, when the bot does not finish it.
constexpr int FailureTicks = 10'000;
/// Most bricks are still there in a real round, so a level that is whole counts for more.
constexpr std::size_t ArrivalsWithDamage = 2;
constexpr int MostPasses = 4;

/// A climb of a few ledges, and how it went under the present guidance.
struct Stretch {
    TilePos start;
    Conditions conditions;
    Arrival arrival;
    int ticks = 0;
    /// How often the bot looked for guidance in each place.
    std::map<std::size_t, int> visits;

    bool hasFailed() const { return ticks == FailureTicks; }
};

Stretch climb(Rehearsal& rehearsal, TilePos start, Conditions conditions, Arrival arrival) {
    std::map<std::size_t, int> visits;
    rehearsal.setConditions(conditions);
    const Outcome outcome = rehearsal.play(start, arrival, [&](std::size_t place) {
        ++visits[place];
        return rehearsal.getPlaces()[place].y >= start.y + StretchRows;
    });
    const int ticks = outcome.reachedStar || outcome.place ? outcome.ticks : FailureTicks;
    return {start, conditions, arrival, ticks, std::move(visits)};
}

std::vector<Stretch> climbEverywhere(Rehearsal& rehearsal) {
    std::vector<Stretch> stretches;
    for (const Damage damage : Damages) {
        const std::size_t count = damage == Damage::None ? Arrivals.size() : ArrivalsWithDamage;
        for (const int speedLevel : SpeedLevels) {
            rehearsal.setConditions({speedLevel, damage});
            for (const TilePos start : rehearsal.getPlaces()) {
                for (std::size_t i = 0; i < count && rehearsal.hasFloor(start); ++i) {
                    stretches.push_back(climb(rehearsal, start, {speedLevel, damage}, Arrivals[i]));
                }
            }
        }
    }
    return stretches;
}

/// Keeps the new results if they are better in total. The failed stretches come first, so that a
/// change which helps none of them, or then does more harm than that, is dropped early.
bool climbAgain(Rehearsal& rehearsal, const std::vector<Stretch*>& stretches) {
    std::vector<Stretch> results;
    int gain = 0;
    for (const Stretch* old : stretches) {
        if (!old->hasFailed() && gain <= 0) {
            return false;
        }
        results.push_back(climb(rehearsal, old->start, old->conditions, old->arrival));
        gain += old->ticks - results.back().ticks;
    }
    for (std::size_t i = 0; gain > 0 && i < results.size(); ++i) {
        *stretches[i] = std::move(results[i]);
    }
    return gain > 0;
}

/// The stretches that lead through a place, the failed ones first; none unless one circles there.
std::vector<Stretch*> findAffected(std::vector<Stretch>& stretches, std::size_t place) {
    std::vector<Stretch*> affected;
    bool isInLoop = false;
    for (Stretch& stretch : stretches) {
        if (stretch.visits.contains(place)) {
            affected.push_back(&stretch);
            isInLoop |= stretch.hasFailed() && stretch.visits[place] > 1;
        }
    }
    std::ranges::stable_partition(affected, &Stretch::hasFailed);
    return isInLoop ? affected : std::vector<Stretch*>{};
}

bool improve(Rehearsal& rehearsal, Signpost& signpost, const std::vector<Stretch*>& affected) {
    const mctsMove before = signpost.move;
    for (const mctsMove move : Moves) {
        rehearsal.setGuidance(signpost.place, move);
        if (move != before && climbAgain(rehearsal, affected)) {
            signpost.move = move;
        }
    }
    rehearsal.setGuidance(signpost.place, signpost.move);
    return signpost.move != before;
}

} // namespace

void breakLoops(Rehearsal& rehearsal, std::vector<Signpost>& route) {
    for (const Signpost& signpost : route) {
        rehearsal.setGuidance(signpost.place, signpost.move);
    }
    std::vector<Stretch> stretches = climbEverywhere(rehearsal);

    bool hasChanged = true;
    for (int pass = 0; pass < MostPasses && std::exchange(hasChanged, false); ++pass) {
        for (std::size_t place = route.size(); place-- > 0;) {
            hasChanged |= improve(rehearsal, route[place], findAffected(stretches, place));
        }
    }
}

} // namespace guide
