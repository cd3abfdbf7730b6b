#pragma once

#include "match/world/Robot.h"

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

/// What came of a move. With neither the star nor a place, the bot never left its cell.
struct Outcome {
    bool reachedStar = false;
    /// Where the bot next looks for guidance, as an index into the places.
    std::optional<std::size_t> place;
    int ticks = 0;
};

/// The game's own bot, alone on a level, trying single moves.
class Rehearsal {
public:
    /// Throws std::runtime_error unless the level loads and has a star and a "GoalPos" layer.
    explicit Rehearsal(const std::string& levelName);

    int getColumns() const { return map_->getColumns(); }
    int getRows() const { return map_->getRows(); }
    /// Every cell in which the bot can stand, on a tile or on a moving platform.
    const std::vector<TilePos>& getPlaces() const { return places_; }

    void setConditions(Conditions conditions);
    /// Paints the move into the place's cell, and lets the bot follow it until it stands elsewhere.
    Outcome tryMove(TilePos place, mctsMove move, Arrival arrival);

private:
    void findPlaces();
    void findPlatformLanes();
    int getGidAfterDamage(TilePos tile) const;
    Outcome playUntilElsewhere(TilePos start);
    void mendBricks();

    engine::Handle<vorlisk::MyMap> blueprint_;
    engine::Handle<vorlisk::MyMap> map_;
    engine::Handle<vorlisk::Robot> bot_;
    engine::Vec2 star_;
    std::vector<TilePos> places_;
    std::vector<TilePos> lanes_;
    Damage damage_ = Damage::None;
};

/// The gid that makes the bot play the move.
constexpr int gidOf(mctsMove move) {
    return static_cast<int>(move) + vorlisk::Robot::GuidanceGidOffset;
}

} // namespace guide
