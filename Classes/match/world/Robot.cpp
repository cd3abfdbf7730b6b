/*
 * Drives a player by pressing its keys. Each tick, steer either plays the next entry of the loaded
 * script or, once that has run out and the bot stands, lets chooseMove read the guidance tile and
 * DoMove load the matching script. The keys end up in input_, which the ordinary player update
 * then acts on. A separate group of methods packs the level and the bot's physics into a
 * MoveSearch, whose answer is left to the caller.
 */
#include "match/world/Robot.h"

#include "QXCreateInstance.h"
#include "common/GameData.h"
#include "engine/core/Random.h"
#include "match/planner/MoveSearch.h"
#include "match/world/PlatHori.h"

#include <algorithm>

namespace vorlisk {

namespace {

struct Script {
    mctsMove move;
    // Unused holds keep their default of zero ticks, so loadMove adds nothing for them.
    std::array<Robot::Hold, 3> holds;
};

// Most end with no key held, since the last keys stay down until the next move.
constexpr auto Scripts = [] {
    using enum actMove;
    return std::to_array<Script>({
        {mctsMove::Idle, {}},
        {mctsMove::Left, {{{Left, 12}, {None, 1}}}},
        {mctsMove::Right, {{{Right, 12}, {None, 1}}}},
        {mctsMove::Jump, {{{Jump, 14}, {None, 1}}}},
        {mctsMove::RunUpLeft, {{{Left, 4}, {JumpLeft, 1}}}},
        {mctsMove::RunUpRight, {{{Right, 4}, {JumpRight, 1}}}},
        {mctsMove::JumpLeft, {{{Jump, 14}, {Left, 21}, {None, 2}}}},
        {mctsMove::JumpRight, {{{Jump, 14}, {Right, 21}, {None, 1}}}},
        {mctsMove::LeapLeft, {{{JumpLeft, 14}, {Left, 23}, {None, 1}}}},
        {mctsMove::LeapRight, {{{JumpRight, 14}, {Right, 23}, {None, 1}}}},
        {mctsMove::LongJumpLeft, {{{Jump, 14}, {Left, 25}, {None, 1}}}},
        {mctsMove::LongJumpRight, {{{Jump, 14}, {Right, 25}, {None, 1}}}},
        {mctsMove::LongLeapLeft, {{{JumpLeft, 14}, {Left, 31}, {None, 1}}}},
        {mctsMove::LongLeapRight, {{{JumpRight, 14}, {Right, 31}, {None, 1}}}},
    });
}();

/// How many rows above its feet a jump takes the bot's head.
constexpr int RowsInReach = 5;

// The two either-or moves have no script of their own, so they must become a jump or a step before
// the lookup.
mctsMove settleChance(mctsMove move) {
    if (move != mctsMove::JumpOrLeft && move != mctsMove::JumpOrRight) {
        return move;
    }
    const mctsMove step = move == mctsMove::JumpOrLeft ? mctsMove::Left : mctsMove::Right;
    return engine::randomInt(0, 1) == 0 ? mctsMove::Jump : step;
}

/// The jump that keeps pace with a platform, to come down on it again.
mctsMove jumpAlong(const PlatHori& platform) {
    if (platform.isMovingLeft()) {
        return platform.isMoveFast() ? mctsMove::LongJumpLeft : mctsMove::JumpLeft;
    }
    return platform.isMoveFast() ? mctsMove::LongJumpRight : mctsMove::JumpRight;
}

} // namespace

Robot* Robot::create(const std::string& characterName, engine::Vec2 position, MyMap* map) {
    return qx::createInstance<Robot>(&Robot::initWithName, characterName, position, map);
}

bool Robot::initWithName(const std::string& characterName, engine::Vec2 position, MyMap* map) {
    if (!Player::initWithName(characterName, position, map)) {
        return false;
    }
    // Rivals::getBot casts to Robot on the strength of this kind, so only a Robot may carry it.
    kind_ = ObjectKind::Bot;
    return true;
}

void Robot::doUpdate(float dt) {
    if (!Singleton<GameData>::get().tutorial) {
        steer();
    }
    // The keys must be set before this call, or the bot would act on those of the tick before.
    Player::doUpdate(dt);
    resolveCollisions();
}

void Robot::steer() {
    if (isRunning_) {
        // The tick that finds the script used up presses nothing new and only ends the run. The
        // last keys stay down, and a new move waits for a later tick on the ground.
        isRunning_ = index_ < script_.size();
        if (isRunning_) {
            DoActMove(script_[index_++]);
        }
    } else if (onGround_ && state_ != ObjectState::AtGift) {
        DoMove(chooseMove());
    }
}

mctsMove Robot::chooseMove() const {
    const int guidance = map_->whatGoadGidIs(MyMap::tilePosFromLocation(getPosition()));
    // An empty cell has to be caught before the subtraction. With the offset of 4, a tile with gid
    // 7 names move number 3.
    const auto move = guidance == gid::Empty ? mctsMove::Idle
                                             : static_cast<mctsMove>(guidance - GuidanceGidOffset);
    // On the map, this number is an order to stand still, whatever is overhead.
    if (move == mctsMove::Repeat) {
        return mctsMove::Idle;
    }
    // A breakable brick overhead takes precedence over the move on the map. On a moving platform
    // the jump must also travel sideways, or the bot would come down beside it.
    if (isBrickOnTop()) {
        return getPlatform() ? jumpAlong(*getPlatform()) : mctsMove::Jump;
    }
    return move;
}

bool Robot::isBrickOnTop() const {
    const TilePos feet = MyMap::tilePosFromLocation(getPosition());
    for (int up = 1; up <= RowsInReach; ++up) {
        const auto beside = [&](int dx) { return map_->whatGidIs(feet + TilePos{dx, up}); };
        // The lowest tile straight above decides. A brick in row 3 gives true, but if row 2 is
        // open with tiles on both sides, the scan stops there with false.
        if (const int above = beside(0); above != gid::Empty) {
            return above != gid::Unbreakable;
        }
        if (beside(-1) != gid::Empty && beside(1) != gid::Empty) {
            return false;
        }
    }
    return false;
}

void Robot::DoMove(mctsMove move) {
    // The exchange arms the bot while testing the old value, so an unarmed bot drops just one
    // request. stopSearch uses this to discard the next one.
    if (!std::exchange(isArmed_, true)) {
        return;
    }
    const auto script = std::ranges::find(Scripts, settleChance(move), &Script::move);
    // A move without a script, such as Repeat, leaves the loaded one in place, and resetting the
    // index below plays it again from the start.
    if (script != Scripts.end()) {
        loadMove(script->holds);
    }
    // The Idle script is empty and would press nothing, so the keys still held from the last move
    // are released here.
    if (move == mctsMove::Idle) {
        DoActMove(actMove::None);
    }
    isRunning_ = true;
    index_ = 0;
}

void Robot::loadMove(std::span<const Hold> table) {
    script_.clear();
    for (const Hold& hold : table) {
        // One entry per tick lets steer advance by a plain index: holds of 14, 21 and 2 ticks
        // become 37 entries.
        script_.insert(script_.end(), hold.ticks, hold.keys);
    }
}

void Robot::DoActMove(actMove keys) {
    input_.jump = holdsJump(keys);
    input_.left = holdsLeft(keys);
    input_.right = holdsRight(keys);
}

// The tree search

MoveSearch Robot::prepareSearch() const {
    const Kinematics& rules = map_->getKinematics();
    // The search gets the map's own movement constants and this character's run speed, so that its
    // simulated jumps can match real ones.
    const SimPhysics physics{.jumpSpeed = rules.jumpForce,
                             .airAcceleration = rules.airWalkForce,
                             .gravity = rules.gravity,
                             .friction = rules.friction,
                             .minVelocity = {rules.minVelocity.x, rules.minVelocity.y},
                             .maxVelocity = {rules.maxVelocity.x, rules.maxVelocity.y},
                             .groundSpeed = getSkills().runSpeed};
    const auto level = SimGrid::copyOf(map_->getColumns(), map_->getRows(), [this](iPoint tile) {
        return map_->whatGidIs({tile.x, tile.y});
    });
    return {level, physics, getPosition(), goalPath_};
}

mctsMove Robot::mcts_doing() const {
    return prepareSearch().run();
}

void Robot::searchTree() {
    search_ = prepareSearch().runInBackground();
}

void Robot::stopSearch() {
    // A future is valid from the start of a search until its result is taken with get(), so a
    // finished but uncollected search also disarms the bot.
    if (search_.valid()) {
        isArmed_ = false;
    }
}

} // namespace vorlisk
