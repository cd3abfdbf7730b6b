/*
 * Plays the bot through a level without a game loop, to find out where guidance leads it. The
 * level is loaded twice: `blueprint_` stays as it was, while `map_` is damaged, given guidance and
 * played on. Callers set conditions and guidance and then call `play`, which places the one bot,
 * steps it until a run ends and repairs the bricks. Conditions and guidance outlast a run, so they
 * hold until they are set again.
 */
#include "Rehearsal.h"

#include "common/CharacterManager.h"
#include "common/Stats.h"
#include "engine/core/Clock.h"
#include "match/world/LevelObject.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace guide {
namespace {

using namespace vorlisk;

constexpr TilePos Below{0, -1};
/// Enough to fall from the top of a level to its bottom.
constexpr int MostTicks = 1000;

std::vector<engine::Rect> getRects(const MyMap& map, std::string_view groupName) {
    std::vector<engine::Rect> rects;
    if (const engine::ObjectGroup* group = map.getObjectGroup(groupName)) {
        for (const engine::ValueMap& object : group->objects) {
            rects.push_back(LevelObject(object, map).getRect());
        }
    }
    return rects;
}

/// Bricks break only from below, so one that rests on steel or on the ground stays for good.
bool canBeBroken(const MyMap& map, TilePos tile) {
    // With bricks in rows 5 and 4 and a gap in row 3, both can go; with steel in row 3, neither
    // can.
    while (map.whatGidIs(tile) != gid::Empty && map.whatGidIs(tile) != gid::Unbreakable) {
        tile = tile + Below;
    }
    return map.whatGidIs(tile) == gid::Empty;
}

} // namespace

Rehearsal::Rehearsal(const std::string& levelName)
    : blueprint_(MyMap::create(levelName)), map_(MyMap::create(levelName)) {
    if (!map_ || !map_->getLayer("GoalPos") || getRects(*map_, "Star").empty()) {
        throw std::runtime_error("a level needs the layers \"Map\" and \"GoalPos\", and a star");
    }
    star_ = getRects(*map_, "Star").front().center();
    // The lanes come first, because `findPlaces` also looks for cells above them.
    findPlatformLanes();
    findPlaces();
    const Character& character = CharacterManager::getInstance().getCharacters().front();
    bot_ = Robot::create(character.getName(), star_, map_.get());
    // A bot ignores the first request that it gets.
    bot_->DoMove(mctsMove::Idle);
}

// Takes the whole run of empty cells around the platform as its lane. If columns 4 to 9 are empty
// and its centre is in column 6, the first loop steps back to 4 and the second collects 4 to 9.
// Neither loop checks the edge of the level; they end where `whatGidIs` reports something other
// than empty.
void Rehearsal::findPlatformLanes() {
    for (const engine::Rect& platform : getRects(*map_, "PlatHor")) {
        TilePos tile = MyMap::tilePosFromLocation(platform.center());
        tile.x = std::clamp(tile.x, 0, getColumns() - 1);
        while (map_->whatGidIs({tile.x - 1, tile.y}) == gid::Empty) {
            --tile.x;
        }
        for (; map_->whatGidIs(tile) == gid::Empty; ++tile.x) {
            lanes_.push_back(tile);
        }
    }
}

// Goes from the bottom row up, so a higher index never means a lower place; the planners count
// indices down to work from the top. It runs on the undamaged map, so a place may lose its floor
// under later conditions, which is what `hasFloor` tells.
void Rehearsal::findPlaces() {
    for (int row = 0; row < getRows(); ++row) {
        for (int column = 0; column < getColumns(); ++column) {
            const TilePos tile{column, row};
            const bool isAboveLane = std::ranges::count(lanes_, tile + Below) > 0;
            if ((hasFloor(tile) || isAboveLane) && map_->whatGidIs(tile) == gid::Empty) {
                places_.push_back(tile);
            }
        }
    }
}

void Rehearsal::setConditions(Conditions conditions) {
    bot_->setSkills({.runSpeed = getSpeedSkill(conditions.speedLevel), .weaponFile = {}});
    // Stores the new damage before the loop below, as `getGidAfterDamage` reads it. Equal damage
    // needs no rewrite, since each run mends its own bricks; the initial `Damage::None` fits the
    // map as loaded.
    if (std::exchange(damage_, conditions.damage) == conditions.damage) {
        return;
    }
    for (int row = 0; row < getRows(); ++row) {
        for (int column = 0; column < getColumns(); ++column) {
            map_->changeTileGid({column, row}, getGidAfterDamage({column, row}));
        }
    }
}

// Reads the blueprint and not the played map, so the answer depends neither on earlier damage nor
// on the order in which cells are rewritten. Under `OddColumns` a breakable brick in column 3 is
// gone, while one in column 4 keeps its gid.
int Rehearsal::getGidAfterDamage(TilePos tile) const {
    const bool isHit = damage_ == Damage::All ||
                       damage_ == (tile.x % 2 == 1 ? Damage::OddColumns : Damage::EvenColumns);
    return isHit && canBeBroken(*blueprint_, tile) ? gid::Empty : blueprint_->whatGidIs(tile);
}

bool Rehearsal::hasFloor(TilePos place) const {
    return map_->whatGidIs(place + Below) != gid::Empty;
}

void Rehearsal::setGuidance(TilePos place, mctsMove move) {
    // The layer counts its rows from the top: in a level of 30 rows, y = 0 is row 29 of the layer.
    map_->getLayer("GoalPos")->setGidAt(place.x, getRows() - 1 - place.y, gidOf(move));
}

Outcome Rehearsal::play(TilePos start, Arrival arrival, const StopTest& stopsAt) {
    // A tile stands in for the platform, of which nobody can say where it will be.
    const TilePos floor = start + Below;
    const bool isRiding = std::ranges::count(lanes_, floor) > 0;
    if (isRiding) {
        map_->changeTileGid(floor, gid::Unbreakable);
    }

    bot_->placeAt(MyMap::rectFromTilePos(start).origin + engine::Vec2{arrival.offset, 0});
    bot_->setVelocity({arrival.drift, 0});
    bot_->DoMove(mctsMove::Idle);
    const Outcome outcome = followGuidance(stopsAt);

    // The lane has to be empty again, or later runs would find a floor there.
    if (isRiding) {
        map_->removeTileAt(floor);
    }
    mendBricks();
    return outcome;
}

Outcome Rehearsal::followGuidance(const StopTest& stopsAt) {
    for (int ticks = 1; ticks <= MostTicks; ++ticks) {
        bot_->onUpdate(engine::StepSeconds);
        // Tested before the check for the ground, so a star touched in mid-air counts as well.
        if (bot_->getMyRect().contains(star_)) {
            return {.reachedStar = true, .place = {}, .ticks = ticks};
        }
        // In the air or in the middle of a move the bot takes no guidance, so `stopsAt` is not
        // asked.
        if (!bot_->isOnGround() || bot_->isRunningScript()) {
            continue;
        }
        const TilePos tile = MyMap::tilePosFromLocation(bot_->getPosition());
        const std::size_t place = std::ranges::find(places_, tile) - places_.begin();
        // A cell that is not among the places gives an index equal to the size, and the run goes
        // on. The start itself is reported too, which lets a caller count the moves made there.
        if (place < places_.size() && stopsAt(place)) {
            return {.place = place, .ticks = ticks};
        }
    }
    // Neither star nor place is set and `ticks` is 0, so callers must check for this before they
    // use the ticks as a duration.
    return {};
}

// Empties both queues of the map, so that nothing is left over for the next run. Tiles return to
// their state under the present damage, not to the blueprint, and a tile found in both queues
// simply gets the same gid twice.
void Rehearsal::mendBricks() {
    for (const auto pop : {&MyMap::popBrokenTile, &MyMap::popCrackedTile}) {
        while (const std::optional<TilePos> tile = (*map_.*pop)()) {
            map_->changeTileGid(*tile, getGidAfterDamage(*tile));
        }
    }
    // The pieces of broken bricks would pile up, as no time passes for them to fly away in.
    while (map_->getChildren().size() > map_->getLayers().size()) {
        // Takes children from the back, which relies on the layers coming before the pieces.
        map_->getChildren().back()->removeFromParent();
    }
    engine::drainAutoreleasePool();
}

} // namespace guide
