#include "Route.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace guide {
namespace {

/// Enough to crack a brick, break it and jump through the hole, twice over.
constexpr int MostMovesInOneCell = 6;

/// The ticks to the star from where it can't be reached.
constexpr double Never = 60'000;
/// How much the worst arrival counts beside the average one. The bot has no dice: a move that fails
/// it once may well bring it back to the very same spot, again and again.
constexpr double Caution = 0.3;
/// Less than what a single arrival that gets nowhere adds to an estimate.
constexpr double TooLong = Never / 4;
constexpr int Sweeps = 400;

using Attempts = std::array<Outcome, Arrivals.size()>;

/// What is known of the level under one set of conditions, place by place.
struct Survey {
    std::vector<std::array<Attempts, Moves.size()>> attempts;
    std::vector<double> ticksToStar;

    double estimateTicks(std::size_t place, std::size_t move) const {
        double sum = 0;
        double worst = 0;
        for (const Outcome& outcome : attempts[place][move]) {
            const double rest = outcome.reachedStar ? 0
                                : outcome.place     ? ticksToStar[*outcome.place]
                                                    : Never;
            sum += outcome.ticks + rest;
            worst = std::max(worst, outcome.ticks + rest);
        }
        return std::min(std::lerp(sum / Arrivals.size(), worst, Caution), Never);
    }
};

/// Follows one cell's guidance until the bot stands elsewhere.
Outcome leave(Rehearsal& rehearsal, TilePos start, Arrival arrival) {
    const auto isElsewhere = [&](std::size_t place) {
        return rehearsal.getPlaces()[place] != start;
    };
    int moves = 0;
    const Outcome outcome = rehearsal.play(start, arrival, [&](std::size_t place) {
        return isElsewhere(place) || ++moves > MostMovesInOneCell;
    });
    return outcome.place && !isElsewhere(*outcome.place) ? Outcome{} : outcome;
}

Survey survey(Rehearsal& rehearsal, Conditions conditions) {
    rehearsal.setConditions(conditions);
    Survey result;
    for (const TilePos place : rehearsal.getPlaces()) {
        auto& attempts = result.attempts.emplace_back();
        for (std::size_t move = 0; move < Moves.size(); ++move) {
            rehearsal.setGuidance(place, Moves[move]);
            std::ranges::transform(Arrivals, attempts[move].begin(), [&](Arrival arrival) {
                return leave(rehearsal, place, arrival);
            });
        }
        result.ticksToStar.push_back(Never);
    }
    return result;
}

/// One move has to serve under all conditions, as the level has room for only one.
std::size_t chooseMove(const std::vector<Survey>& surveys, std::size_t place) {
    std::array<double, Moves.size()> totals{};
    for (std::size_t move = 0; move < Moves.size(); ++move) {
        for (const Survey& each : surveys) {
            totals[move] += each.estimateTicks(place, move);
        }
    }
    return std::ranges::min_element(totals) - totals.begin();
}

} // namespace

std::vector<Signpost> findRoute(Rehearsal& rehearsal) {
    std::vector<Survey> surveys;
    for (const int speedLevel : SpeedLevels) {
        for (const Damage damage : Damages) {
            surveys.push_back(survey(rehearsal, {speedLevel, damage}));
        }
    }

    // Value iteration, from the top down: the way in which news of the star spreads.
    std::vector<Signpost> route(rehearsal.getPlaces().size());
    for (int sweep = 0; sweep < Sweeps; ++sweep) {
        for (std::size_t place = route.size(); place-- > 0;) {
            const std::size_t move = chooseMove(surveys, place);
            route[place] = {rehearsal.getPlaces()[place], Moves[move]};
            for (Survey& each : surveys) {
                each.ticksToStar[place] = each.estimateTicks(place, move);
                route[place].isDeadEnd |= each.ticksToStar[place] > TooLong;
            }
        }
    }
    return route;
}

} // namespace guide
