#pragma once

#include "match/world/Robot.h"

#include <array>
#include <functional>
#include <optional>

namespace guide {

using vorlisk::mctsMove;
using vorlisk::TilePos;

/// Which of the bricks that a head can reach are gone.
enum class Damage { None, OddColumns, EvenColumns, All };

/// What stays the same during a climb, but differs between climbs.
struct Conditions {
    int speedLevel = 0;
    Damage damage = Damage::None;
};

/// How the bot arrives in a cell: so far from its left edge, and still sliding so fast.
struct Arrival {
    float offset = 0;
    float drift = 0;
};

/// How a run ended. With neither the star nor a place, it took too long.
struct Outcome {
    bool reachedStar = false;
    /// Where it was stopped, as an index into the places.
    std::optional<std::size_t> place;
    int ticks = 0;
};

/// The game's own bot, alone on a level.
class Rehearsal {
public:
    using StopTest = std::function<bool(std::size_t place)>;

    /// Throws std::runtime_error unless the level loads and has a star and a "GoalPos" layer.
    explicit Rehearsal(const std::string& levelName);

    int getColumns() const { return map_->getColumns(); }
    int getRows() const { return map_->getRows(); }
    /// Every cell in which the bot can stand, on a tile or on a moving platform.
    const std::vector<TilePos>& getPlaces() const { return places_; }

    void setConditions(Conditions conditions);
    bool hasFloor(TilePos place) const;
    void setGuidance(TilePos place, mctsMove move);

    /// Lets the bot follow the guidance. Wherever it looks for more, `stopsAt` may end the run.
    /// The bricks that it breaks are put back afterwards.
    Outcome play(TilePos start, Arrival arrival, const StopTest& stopsAt);

private:
    void findPlaces();
    void findPlatformLanes();
    int getGidAfterDamage(TilePos tile) const;
    Outcome followGuidance(const StopTest& stopsAt);
    void mendBricks();

    engine::Handle<vorlisk::MyMap> blueprint_;
    engine::Handle<vorlisk::MyMap> map_;
    engine::Handle<vorlisk::Robot> bot_;
    engine::Vec2 star_;
    std::vector<TilePos> places_;
    std::vector<TilePos> lanes_;
    Damage damage_ = Damage::None;
};

/// The run-ups are left out: they end with the keys still held, which spoils the next move.
inline constexpr std::array Moves{
    mctsMove::Left,          mctsMove::Right,        mctsMove::Jump,         mctsMove::JumpLeft,
    mctsMove::JumpRight,     mctsMove::LeapLeft,     mctsMove::LeapRight,    mctsMove::LongJumpLeft,
    mctsMove::LongJumpRight, mctsMove::LongLeapLeft, mctsMove::LongLeapRight};

inline constexpr std::array SpeedLevels{1, 2, 3, 4, 5};
inline constexpr std::array Damages{Damage::None, Damage::OddColumns, Damage::EvenColumns,
                                    Damage::All};

/// In mirrored pairs, so that neither side of a level gets the better guidance.
inline constexpr std::array<Arrival, 8> Arrivals{
    {{0.5f, 0}, {19.5f, 0}, {7, 0}, {13, 0}, {4, 1.5f}, {16, -1.5f}, {11, 1.5f}, {9, -1.5f}}};

/// The gid that makes the bot play the move.
constexpr int gidOf(mctsMove move) {
    return static_cast<int>(move) + vorlisk::Robot::GuidanceGidOffset;
}

} // namespace guide
