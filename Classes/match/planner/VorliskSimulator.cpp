/*
 * Plays a move as a script of 60 frames of held keys. Each frame turns its keys into velocity and
 * velocity into a desired position, which the collision passes correct against the tiles around
 * the player before it becomes the position. The ground and jump flags set by one frame's
 * collisions steer the next frame's physics. A new map has to be set before the reset that starts
 * a rollout, since moves read and strike only the working grid that the reset copies.
 */
#include "match/planner/VorliskSimulator.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace vorlisk {
namespace {

using engine::StepSeconds;

// This covers the members too: a vector or string in SimGrid would also fail here.
static_assert(std::is_trivially_copyable_v<VorliskSimulator>, "A simulator owns no memory.");

constexpr int RunFrames = 12;
constexpr int JumpFrames = 14;
// A steered jump takes 14 + 21 = 35 frames, and the remaining 25 hold no key. The sum must stay
// within FramesPerMove, the size of the script.
constexpr int SteerFrames = 21;

constexpr float SnapDistance = 5;
/// The share of the player's height that stays below a ledge that it snaps to.
constexpr float SnapHeightShare = 0.75f;

/// In the order of the sides.
constexpr std::array<iPoint, VorliskSimulator::SideCount> NeighbourOffsets{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

bool isSolid(int gid) {
    return gid > SimGrid::Empty;
}

} // namespace

void VorliskSimulator::reset_mcts() {
    position_ = start_;
    grid_ = savedGrid_;
}

// Moves

void VorliskSimulator::mctsDoMove(mctsMove move) {
    const auto play = [this](int jumpFrames, actMove run, int runFrames) {
        script_.fill(actMove::None);
        // The inner fill returns the end of the jump frames, which is where the run begins.
        // Clearing first removes what a longer earlier script left behind.
        std::fill_n(std::fill_n(script_.begin(), jumpFrames, actMove::Jump), runFrames, run);
        mctsDoActMove();
    };
    switch (move) {
    case mctsMove::Left:
        return play(0, actMove::Left, RunFrames);
    case mctsMove::Right:
        return play(0, actMove::Right, RunFrames);
    case mctsMove::Jump:
        return play(JumpFrames, actMove::None, 0);
    case mctsMove::JumpLeft:
        return play(JumpFrames, actMove::Left, SteerFrames);
    case mctsMove::JumpRight:
        return play(JumpFrames, actMove::Right, SteerFrames);
    default:
        return;
    }
}

void VorliskSimulator::mctsDoActMove() {
    for (const actMove keys : script_) {
        applyInput(keys);
        simUpdate();
    }
}

void VorliskSimulator::applyInput(actMove keys) {
    holdsRight_ = holdsRight(keys);
    holdsLeft_ = holdsLeft(keys);
    holdsJump_ = holdsJump(keys);
}

void VorliskSimulator::simUpdate() {
    // Take-off uses up canJump_, so holding the key in the air does not jump again.
    if (holdsJump_ && canJump_) {
        canJump_ = false;
        velocity_.y = physics_.jumpSpeed * StepSeconds;
    }
    const float push = (onGround_ ? physics_.groundSpeed : physics_.airAcceleration) * StepSeconds;
    if (holdsRight_) {
        velocity_.x += push;
    } else if (holdsLeft_) {
        velocity_.x -= push;
    }
    velocity_.y += physics_.gravity * StepSeconds;
    // Friction comes after the push, so it also takes its share of the speed gained in this frame.
    velocity_.x *= physics_.friction;

    velocity_.x = onGround_
                      ? std::clamp(velocity_.x, -physics_.groundSpeed, physics_.groundSpeed)
                      : std::clamp(velocity_.x, physics_.minVelocity.x, physics_.maxVelocity.x);
    velocity_.y = std::clamp(velocity_.y, physics_.minVelocity.y, physics_.maxVelocity.y);

    desiredPosition_ = {position_.x + velocity_.x, position_.y + velocity_.y};
    simResolveCollisions();
}

// Collisions

void VorliskSimulator::simResolveCollisions() {
    constexpr int RowsCovered = (Height + TileSize / 2) / TileSize;
    // The player covers (38 + 10) / 20 = 2 rows, and the feet come last. The upper pass looks for
    // ground in the feet's own row and usually clears onGround_, so in the other order a standing
    // player would count as airborne. The tile is looked up again for each row because a pass may
    // move the player.
    for (int row = RowsCovered - 1; row >= 0; --row) {
        simCheckForAndResolveCollisions(getSimTilePos() + iPoint{0, row});
    }
}

void VorliskSimulator::simCheckForAndResolveCollisions(iPoint tile) {
    const Neighbours neighbours = simGetSurroundingTilesAtPosition(tile);
    Pass pass = beginPass(neighbours);
    for (int index = 0; index < SideCount; ++index) {
        const auto side = static_cast<Side>(index);
        const simGid& neighbour = neighbours[side];
        // The box is worked out afresh, since each hit moves it.
        const iRect tileRect = getTileRect(neighbour);
        // Touching counts as a hit, which keeps a standing player grounded: feet at y 20 on a
        // brick from 0 to 20 overlap it by a height of 0.
        if (isSolid(neighbour.gid) && intersectsRect(simCollisionBoundingBox(), tileRect)) {
            resolveHit(side, neighbour, RectIntersection(simCollisionBoundingBox(), tileRect),
                       pass);
        } else if (side == Below) {
            onGround_ = false;
        }
    }
    position_ = desiredPosition_;
}

VorliskSimulator::Pass VorliskSimulator::beginPass(const Neighbours& neighbours) const {
    Pass pass;
    // Ledges matter only on the way up. Otherwise the plain pass lets resolveCorner handle all
    // four corners.
    if (velocity_.y <= 0) {
        return pass;
    }
    const auto solid = [&](Side side) { return isSolid(neighbours[side].gid); };
    const auto rightEdge = static_cast<float>(neighbours[Above].corner.x + TileSize);
    // With the tile above spanning x 40 to 60, a player whose middle is at 56 is 4 from the edge,
    // and snaps.
    pass.snaps = !solid(Above) && std::abs(desiredPosition_.x - rightEdge) < SnapDistance;

    if (!solid(Above) && solid(UpperLeft) && solid(UpperRight)) {
        // A gap one tile wide. With no wall beside it, the first corner to be hit is the ledge.
        pass.ledgeMode = true;
        if (solid(Left) || solid(Right)) {
            // The ledge is the corner away from the wall. With walls on both sides, it is the
            // upper right one.
            pass.ledge = solid(Left) ? UpperRight : UpperLeft;
        }
        return pass;
    }

    // A step, with the next one a row higher on the other side.
    const Side step = solid(UpperLeft) ? UpperLeft : UpperRight;
    const Side across = solid(UpperLeft) ? UpperRight : UpperLeft;
    // If neither upper corner is solid, step falls to the upper right, and the first test rejects
    // it.
    if (solid(step) && !solid(across) && !isSolidAbove(neighbours[Above]) &&
        isSolidAbove(neighbours[across]) && !isSolidAbove(neighbours[step])) {
        pass.ledgeMode = true;
        pass.ledge = step;
    }
    return pass;
}

void VorliskSimulator::resolveHit(Side side, const simGid& brick, const iRect& overlap,
                                  Pass& pass) {
    // This has to precede the switch, which compares the side with the ledge. Sides are visited in
    // enum order, so the upper left corner wins when both are hit.
    if (pass.ledgeMode && !pass.ledge && (side == UpperLeft || side == UpperRight)) {
        pass.ledge = side;
    }
    switch (side) {
    case Left:
        desiredPosition_.x += overlap.width;
        break;
    case Right:
        desiredPosition_.x -= overlap.width;
        break;
    case Below:
        desiredPosition_.y += overlap.height;
        // The sideways velocity goes too, so a grounded frame starts from rest and moves by a
        // single push.
        velocity_ = {};
        onGround_ = true;
        // Jump held while touching the ground arms the jump for the next frame. From rest, the
        // first frame of a jump script only arms it and the second takes off.
        canJump_ = canJump_ || holdsJump_;
        break;
    case Above:
        stopUnder(brick, Height);
        strikeOnce(brick, pass);
        break;
    default:
        if (!pass.ledgeMode) {
            resolveCorner(side, overlap);
        } else if (side == pass.ledge) {
            resolveLedge(brick, pass);
        }
    }
}

void VorliskSimulator::resolveCorner(Side side, const iRect& overlap) {
    const iPoint direction = NeighbourOffsets[side];
    // A shallow overlap with a lower corner is a landing: 8 wide and 3 high lifts the player by 3.
    // An overlap 3 wide and 8 high shifts the player sideways by 3, away from the brick. Equal
    // sides name no direction, so nothing moves.
    if (direction.y < 0 && overlap.width > overlap.height) {
        onGround_ = true;
        desiredPosition_.y += overlap.height;
    } else if (overlap.width != overlap.height) {
        desiredPosition_.x -= direction.x * overlap.width;
    }
}

void VorliskSimulator::resolveLedge(const simGid& brick, Pass& pass) {
    // For a brick whose underside is at y 100, a snap puts the feet at 100 - 28.5 = 71.5 and the
    // head at 109.5. Without it the feet stop at 62, and the brick is struck if nothing solid
    // rests on it.
    stopUnder(brick, pass.snaps ? SnapHeightShare * Height : Height);
    if (!pass.snaps && !isSolidAbove(brick)) {
        strikeOnce(brick, pass);
    }
}

void VorliskSimulator::stopUnder(const simGid& brick, float distance) {
    desiredPosition_.y = brick.corner.y - distance;
    velocity_.y = 0;
}

void VorliskSimulator::strikeOnce(const simGid& brick, Pass& pass) {
    // Once a strike has returned true, the short circuit spares the other bricks for the rest of
    // this pass. The next row starts with a fresh Pass.
    pass.hasStruck = pass.hasStruck || grid_.strike(brick.tile);
}

bool VorliskSimulator::isSolidAbove(const simGid& neighbour) const {
    // This reads the grid as it is now, while the gids in Neighbours were taken before the pass
    // began.
    return isSolid(simWhatTileIs(neighbour.tile + NeighbourOffsets[Above]));
}

// Geometry

VorliskSimulator::Neighbours VorliskSimulator::simGetSurroundingTilesAtPosition(iPoint tile) const {
    Neighbours neighbours;
    // The result can be indexed by Side only because the offsets are listed in the order of that
    // enum.
    std::ranges::transform(NeighbourOffsets, neighbours.begin(), [&](iPoint offset) {
        const iPoint neighbour = tile + offset;
        const iRect rect = rectFromTilePos(neighbour);
        return simGid{simWhatTileIs(neighbour), {rect.x, rect.y}, neighbour};
    });
    return neighbours;
}

iRect VorliskSimulator::simGetMyRect() const {
    return {static_cast<int>(position_.x) - Width / 2, static_cast<int>(position_.y), Width,
            Height};
}

iRect VorliskSimulator::simCollisionBoundingBox() const {
    const iRect box = simGetMyRect();
    // The movement is added to a box that is already truncated. From x 57.75 to 59.5 the left edge
    // is 47 + 1.75, cut to 48, where truncating 59.5 directly would give 49.
    return {static_cast<int>(desiredPosition_.x - position_.x + box.x),
            static_cast<int>(desiredPosition_.y - position_.y + box.y), Width, Height};
}

iPoint VorliskSimulator::tilePosFromLocation(fPoint location) {
    // The cast cuts toward zero: x 59.9 is in column 2, and x -5 is in column 0.
    return {static_cast<int>(location.x / TileSize), static_cast<int>(location.y / TileSize)};
}

iRect VorliskSimulator::rectFromTilePos(iPoint tile) {
    return {tile.x * TileSize, tile.y * TileSize, TileSize, TileSize};
}

iRect VorliskSimulator::getTileRect(const simGid& neighbour) {
    return {neighbour.corner.x, neighbour.corner.y, TileSize, TileSize};
}

bool VorliskSimulator::intersectsRect(const iRect& a, const iRect& b) {
    const iRect overlap = RectIntersection(a, b);
    return overlap.width >= 0 && overlap.height >= 0;
}

iRect VorliskSimulator::RectIntersection(const iRect& a, const iRect& b) {
    // Rectangles that lie apart give a negative size, which intersectsRect relies on: spans 0 to
    // 20 and 25 to 45 give a width of 20 - 25 = -5.
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x,
            std::min(a.y + a.height, b.y + b.height) - y};
}

} // namespace vorlisk
