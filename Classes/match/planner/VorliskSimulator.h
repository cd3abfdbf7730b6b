#pragma once

#include "match/planner/SimGrid.h"

namespace vorlisk {

/// How the simulated player moves. Velocities are per frame, and the rest is per second.
struct SimPhysics {
    float jumpSpeed = 0;
    float airAcceleration = 0;
    float gravity = 0;
    /// What is left of the sideways velocity after a frame.
    float friction = 0;
    fPoint minVelocity;
    fPoint maxVelocity;
    float groundSpeed = 0;
};

/// Plays scripted moves for one player on a private copy of the level. A plain value, which knows
/// nothing of the scene and allocates nothing. The position is the middle of the player's feet.
class VorliskSimulator {
public:
    static constexpr int TileSize = 20;
    static constexpr int Width = 20;
    static constexpr int Height = 38;
    static constexpr int FramesPerMove = 60;

    /// The eight tiles around one, by columns from the bottom left.
    enum Side {
        LowerLeft,
        Left,
        UpperLeft,
        Below,
        Above,
        LowerRight,
        Right,
        UpperRight,
        SideCount
    };
    using Neighbours = std::array<simGid, SideCount>;

    void setPhysics(const SimPhysics& physics) { physics_ = physics; }
    void setStartPosition(fPoint position) { start_ = position_ = position; }
    /// Takes effect with the next reset.
    void setMap(const SimGrid& grid) { savedGrid_ = grid; }
    /// Back to the start, with every brick in place. The velocity and the flags carry over.
    void reset_mcts();

    /// Plays the move's script for a second. Any other value plays nothing.
    void mctsDoMove(mctsMove move);
    void mctsDoLeft() { mctsDoMove(mctsMove::Left); }
    void mctsDoRight() { mctsDoMove(mctsMove::Right); }
    void mctsDoJump() { mctsDoMove(mctsMove::Jump); }
    void mctsDoJumpLeft() { mctsDoMove(mctsMove::JumpLeft); }
    void mctsDoJumpRight() { mctsDoMove(mctsMove::JumpRight); }
    void mctsDoIdle() { mctsDoMove(mctsMove::Idle); }
    /// Plays the script of the last move.
    void mctsDoActMove();
    /// One frame, with the keys as they are.
    void simUpdate();

    fPoint getSimPos() const { return position_; }
    iPoint getSimTilePos() const { return tilePosFromLocation(position_); }
    int simWhatTileIs(iPoint tile) const { return grid_.at(tile); }
    Neighbours simGetSurroundingTilesAtPosition(iPoint tile) const;
    iRect simGetMyRect() const;
    /// The player's box where this frame would take it.
    iRect simCollisionBoundingBox() const;

    static iPoint tilePosFromLocation(fPoint location);
    static iRect rectFromTilePos(iPoint tile);
    static iRect getTileRect(const simGid& neighbour);
    /// Rectangles that only touch intersect too.
    static bool intersectsRect(const iRect& a, const iRect& b);
    static iRect RectIntersection(const iRect& a, const iRect& b);

private:
    /// What one pass over the neighbours has decided so far.
    struct Pass {
        /// Whether a rising player is stopped by one upper corner, and passes the other corners.
        bool ledgeMode = false;
        std::optional<Side> ledge;
        /// Whether the head gets a little way past the ledge, and leaves it whole.
        bool snaps = false;
        bool hasStruck = false;
    };

    void applyInput(actMove keys);
    void simResolveCollisions();
    void simCheckForAndResolveCollisions(iPoint tile);
    Pass beginPass(const Neighbours& neighbours) const;
    void resolveHit(Side side, const simGid& brick, const iRect& overlap, Pass& pass);
    void resolveCorner(Side side, const iRect& overlap);
    void resolveLedge(const simGid& brick, Pass& pass);
    void stopUnder(const simGid& brick, float distance);
    void strikeOnce(const simGid& brick, Pass& pass);
    bool isSolidAbove(const simGid& neighbour) const;

    SimPhysics physics_;
    bool holdsLeft_ = false;
    bool holdsRight_ = false;
    bool holdsJump_ = false;
    bool canJump_ = false;
    bool onGround_ = false;

    SimGrid grid_;
    SimGrid savedGrid_;
    fPoint start_;
    fPoint position_;
    fPoint desiredPosition_;
    fPoint velocity_;
    std::array<actMove, FramesPerMove> script_{};
};

} // namespace vorlisk
