#pragma once

#include "common/Shapes.h"
#include "match/world/MyMap.h"
#include "match/world/RemoteMotion.h"
#include "match/world/WorldTypes.h"

#include <array>

namespace vorlisk {

class PlatHori;

/// One of the eight tiles around an object.
struct myGid {
    enum class Side { LowerLeft, Left, UpperLeft, Below, Above, LowerRight, Right, UpperRight };

    Side side;
    int gid;
    TilePos tile;
};

/// The base of everything that lives on the map.
///
/// An object that this client simulates gets `onUpdate` on each tick: it proposes a desired
/// position, which is then pushed out of the tiles around it. One that the other client simulates
/// gets `onOtherUpdate`, and follows the reports that `updateServerInfo` has stored.
class MySprite : public engine::Sprite {
public:
    static MySprite* create(const std::string& name, MyMap* map);

    /// Without a picture.
    bool init(const std::string& name, MyMap* map);
    /// With the sprite frame "NAME.png".
    bool initWithName(const std::string& name, MyMap* map);
    bool initWithFrameName(const std::string& name, const std::string& frameName, MyMap* map);
    bool initWithFile(const std::string& name, const std::string& file, MyMap* map);
    bool initWithTexture(const std::string& name, engine::Texture* texture, MyMap* map);

    MyMap* getMap() const { return map_; }
    ObjectKind getKind() const { return kind_; }
    bool isPlayerOrBot() const { return kind_ == ObjectKind::Player || kind_ == ObjectKind::Bot; }
    /// The same on both clients.
    int getObjectId() const { return objectId_; }
    void setObjectId(int objectId) { objectId_ = objectId; }
    ObjectState getState() const { return state_; }
    void setState(ObjectState state) { state_ = state; }
    animType getAnimation() const { return animation_; }

    // The tick

    virtual void onUpdate(float dt);
    virtual void onOtherUpdate(float dt) { doOtherUpdate(dt); }

    // Motion

    engine::Vec2 getVelocity() const { return velocity_; }
    void setVelocity(engine::Vec2 velocity) { velocity_ = velocity; }
    engine::Vec2 getDesiredPosition() const { return desiredPosition_; }
    void setDesiredPosition(engine::Vec2 position) { desiredPosition_ = position; }
    /// Moves there, unless that is inside a tile.
    void setMyPosition(engine::Vec2 position);
    /// Puts the object there for every purpose: drawn, desired, reported and last heard of.
    void placeAt(engine::Vec2 position);

    bool isOnGround() const { return onGround_; }
    virtual void setOnGround(bool onGround);
    bool canJump() const { return canJump_; }
    void allowJump();
    /// The moving platform that carries the object, or null.
    PlatHori* getPlatform() const { return platform_; }
    void setPlatform(PlatHori* platform) { platform_ = platform; }

    // Collisions

    /// The body at the desired position.
    virtual engine::Rect collisionBoundingBox() const { return {}; }
    /// One pass for each tile of the object's height, from the top.
    void resolveCollisions();
    void resolveCollisionsOne();
    /// One pass: pushes the desired position out of the tiles around a point, and moves there.
    void checkForAndResolveCollisions(engine::Vec2 position);
    std::array<myGid, 8> getSurroundingTilesAtPosition(engine::Vec2 position) const;
    static engine::Rect getTileRect(const myGid& neighbour);

    // Between the clients

    /// What this client reports: the action, and for any object but a player the position.
    animType getReportedAction() const;
    engine::Vec2 getSyncPosition() const { return syncPosition_; }
    /// Stores a report for the next tick. One from far outside the map is dropped.
    void updateServerInfo(animType action, engine::Vec2 position);

    // Hooks

    virtual void resetNumJump() {}
    virtual void killBySpikeTile() {}
    virtual void setAnimation() {}
    virtual void showAutoText(const std::string& /*text*/) {}

    int getBrokenBrickCount() const { return brokenBrickCount_; }

protected:
    /// What every initialiser ends with. False without a map.
    virtual bool setupMe(const std::string& name, MyMap* map);
    /// Sets the velocity and the desired position.
    virtual void doUpdate(float /*dt*/) {}
    virtual void doOtherUpdate(float /*dt*/) {}
    /// The object has been pushed out of a wall, in this direction.
    virtual void onWallHit(NMDirect /*away*/) {}

    /// A rectangle of the object, moved from its position to its desired position.
    engine::Rect atDesiredPosition(const engine::Rect& rect) const;
    /// Where this tick's step towards the reported position ends; nothing before the first report.
    std::optional<engine::Vec2> stepTowardsReport();
    /// Turns a picture that points left along a line.
    void aimAlong(engine::Vec2 start, engine::Vec2 end);
    /// Ends the object's part in the round.
    void finish();

    MyMap* map_ = nullptr;
    ObjectKind kind_ = ObjectKind::Player;
    ObjectState state_ = ObjectState::Active;
    animType animation_ = animType::None;

    /// In points a tick.
    engine::Vec2 velocity_;
    engine::Vec2 desiredPosition_;
    /// Tiles below it are solid for this object, and a dying actor drops to it.
    float floorY_ = 0;
    bool onGround_ = true;
    bool canJump_ = false;

    // What goes out, and what has come in.
    engine::Vec2 syncPosition_;
    animType actionCode_ = animType::None;
    bool hasServerInfo_ = false;
    engine::Vec2 serverPosition_;
    animType serverAction_ = animType::None;

private:
    using Sprite::init;

    bool isMoving() const;
    int gidAt(TilePos tile, float floorY) const;
    void pushOutOf(const myGid& brick, engine::Size overlap);
    void pushOutOfCorner(const myGid& brick, engine::Size overlap);
    void stopUnder(const myGid& brick);
    void hitWithHead(const myGid& brick);

    int objectId_ = 0;
    PlatHori* platform_ = nullptr;
    int brokenBrickCount_ = 0;
    RemoteMotion remoteMotion_;
};

/// A rectangle by the middle of its bottom edge, and one by its centre.
constexpr engine::Rect rectAbove(engine::Vec2 feet, engine::Size size) {
    return {{feet.x - size.width / 2, feet.y}, size};
}
constexpr engine::Rect rectAround(engine::Vec2 center, engine::Size size) {
    return {center - size.center(), size};
}

/// Whether an edge of the outline, moved to the position, crosses an edge of the rectangle.
template <std::size_t Corners>
bool outlineCrosses(std::array<engine::Vec2, Corners> outline, engine::Vec2 position,
                    const engine::Rect& rect) {
    for (engine::Vec2& corner : outline) {
        corner += position;
    }
    return polygonsIntersect(outline, rect.corners());
}

/// The endless rise and fall of the star and of the arrow over the local player.
engine::Action* createBobbing();

} // namespace vorlisk
