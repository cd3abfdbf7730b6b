/*
 * Moves a sprite through the bricks of its map. Movement is first written to desiredPosition_; the
 * collision passes then push that position out of each brick it overlaps, and setMyPosition moves
 * the node there if the tile is free. The pushes also decide whether the sprite stands, may jump
 * or has struck a brick with its head. For play between two clients, getReportedAction gives the
 * code to send, while updateServerInfo stores what arrives and stepTowardsReport turns it into
 * steps.
 */
#include "match/world/MySprite.h"

#include "QXCreateInstance.h"
#include "common/Shapes.h"
#include "common/SoundManager.h"
#include "engine/actions/Actions.h"

#include <cmath>

namespace vorlisk {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using Side = myGid::Side;

namespace {

constexpr float BobSeconds = 0.5f;
constexpr float BobHeight = 10;

} // namespace

MySprite* MySprite::create(const std::string& name, MyMap* map) {
    return qx::createInstance<MySprite>([&](MySprite* sprite) { return sprite->init(name, map); });
}

bool MySprite::init(const std::string& name, MyMap* map) {
    return Sprite::init() && setupMe(name, map);
}

bool MySprite::initWithName(const std::string& name, MyMap* map) {
    return initWithFrameName(name, name + ".png", map);
}

// The picture is loaded first, and setupMe runs only if that worked. The other initialisers keep
// the same order.
bool MySprite::initWithFrameName(const std::string& name, const std::string& frameName,
                                 MyMap* map) {
    return initWithSpriteFrameName(frameName) && setupMe(name, map);
}

bool MySprite::initWithFile(const std::string& name, const std::string& file, MyMap* map) {
    return Sprite::initWithFile(file) && setupMe(name, map);
}

bool MySprite::initWithTexture(const std::string& name, engine::Texture* texture, MyMap* map) {
    return Sprite::initWithTexture(texture) && setupMe(name, map);
}

// Virtual, so a subclass adds its own defaults to each initialiser at once. A null map makes the
// whole creation fail, because later code uses map_ unchecked.
bool MySprite::setupMe(const std::string& name, MyMap* map) {
    setName(name);
    map_ = map;
    return map != nullptr;
}

void MySprite::onUpdate(float dt) {
    // Sprites that are dying or gone skip their step. resolveCollisions asks again, since the step
    // itself may have changed the state.
    if (isMoving()) {
        doUpdate(dt);
    }
    // The bot collides within its own step.
    if (kind_ != ObjectKind::Bot) {
        resolveCollisions();
    }
}

bool MySprite::isMoving() const {
    return state_ == ObjectState::Active || state_ == ObjectState::AtGift;
}

void MySprite::finish() {
    stopAllActions();
    state_ = ObjectState::Gone;
}

// Motion

int MySprite::gidAt(TilePos tile, float floorY) const {
    // For a prop the space off the map is empty, so it can leave the level. For others the border
    // and the tiles below the floor are solid.
    return kind_ == ObjectKind::Prop ? map_->whatTileNoBorderIs(tile)
                                     : map_->whatTileIs(tile, floorY);
}

// The last guard against entering a brick: if the tile is taken, the node stays where it is.
void MySprite::setMyPosition(Vec2 position) {
    if (gidAt(MyMap::tilePosFromLocation(position), floorY_) == gid::Empty) {
        setPosition(position);
    }
}

void MySprite::placeAt(Vec2 position) {
    setPosition(position);
    // All the stored positions must agree, or a collision pass or an old report would pull the
    // sprite back.
    desiredPosition_ = syncPosition_ = serverPosition_ = position;
}

Rect MySprite::atDesiredPosition(const Rect& rect) const {
    return {rect.origin + (desiredPosition_ - getPosition()), rect.size};
}

void MySprite::aimAlong(Vec2 start, Vec2 end) {
    // The angle covers only the upper half of the circle, and mirroring gives the lower.
    setScaleX(start.y > end.y ? -1 : 1);
    setRotation(angleFromLine(start, end));
}

void MySprite::setOnGround(bool onGround) {
    if (onGround) {
        onGround_ = true;
        velocity_.y = 0;
        // A sprite carried by a platform has empty tiles beneath it, so their absence must not
        // take its footing away.
        allowJump();
    } else if (!platform_) {
        onGround_ = false;
        canJump_ = false;
    }
}

void MySprite::allowJump() {
    canJump_ = true;
    resetNumJump();
}

// Collisions

void MySprite::resolveCollisions() {
    if (!isMoving()) {
        return;
    }
    // One pass for each tile of height, rounded to the nearest: 40 points give two passes and 50
    // give three. Below half a tile there is none, and the desired position is not applied here.
    const int passes = static_cast<int>(std::lround(getContentSize().height / MyMap::TileSize));
    // The feet come last. A higher pass sees the body's own free tile as the one below and clears
    // the footing, which the pass at the feet then sets again.
    for (int row = passes - 1; row >= 0; --row) {
        checkForAndResolveCollisions(getPosition() + Vec2{0, MyMap::TileSize * row});
    }
}

// A single pass at the feet, for an active sprite only; unlike resolveCollisions it skips one that
// is at a gift.
void MySprite::resolveCollisionsOne() {
    if (state_ == ObjectState::Active) {
        checkForAndResolveCollisions(getPosition());
    }
}

std::array<myGid, 8> MySprite::getSurroundingTilesAtPosition(Vec2 position) const {
    const TilePos center = MyMap::tilePosFromLocation(position);
    const auto at = [&](Side side, TilePos offset) {
        return myGid{side, gidAt(center + offset, 0), center + offset};
    };
    // The order is part of the game's feel: each push changes the overlaps of those after it.
    return {at(Side::LowerLeft, {-1, -1}), at(Side::Left, {-1, 0}),
            at(Side::UpperLeft, {-1, 1}),  at(Side::Below, {0, -1}),
            at(Side::Above, {0, 1}),       at(Side::LowerRight, {1, -1}),
            at(Side::Right, {1, 0}),       at(Side::UpperRight, {1, 1})};
}

Rect MySprite::getTileRect(const myGid& neighbour) {
    return MyMap::rectFromTilePos(neighbour.tile);
}

void MySprite::checkForAndResolveCollisions(Vec2 position) {
    for (const myGid& neighbour : getSurroundingTilesAtPosition(position)) {
        // Read anew for each neighbour, because a push changes the position that the next overlap
        // depends on.
        const Rect body = collisionBoundingBox();
        const Rect tile = getTileRect(neighbour);
        if (neighbour.gid != gid::Empty && body.intersects(tile)) {
            pushOutOf(neighbour, RectIntersection(body, tile).size);
        } else if (neighbour.side == Side::Below) {
            setOnGround(false);
        }
    }
    setMyPosition(desiredPosition_);
}

// A brick pushes the body out by exactly the overlap: feet at 37 over a brick whose top is at 40
// overlap by 3 and are raised to 40. onWallHit gets the direction away from the wall.
void MySprite::pushOutOf(const myGid& brick, Size overlap) {
    switch (brick.side) {
    case Side::Left:
        desiredPosition_.x += overlap.width;
        onWallHit(NMDirect::Right);
        break;
    case Side::Right:
        desiredPosition_.x -= overlap.width;
        onWallHit(NMDirect::Left);
        break;
    case Side::Below:
        desiredPosition_.y += overlap.height;
        setOnGround(true);
        break;
    case Side::Above:
        stopUnder(brick);
        if (kind_ != ObjectKind::Prop) {
            hitWithHead(brick);
        }
        break;
    default:
        pushOutOfCorner(brick, overlap);
    }
}

void MySprite::pushOutOfCorner(const myGid& brick, Size overlap) {
    // The smaller overlap normally shows the way out, and with equal ones there is no shorter way,
    // so the body is left alone. At a lower left corner, 8 wide and 3 high raises it by 3, but 3
    // wide and 8 high moves it right by 3.
    if (overlap.width == overlap.height) {
        return;
    }
    const bool isFlat = overlap.width > overlap.height;
    const bool isLower = brick.side == Side::LowerLeft || brick.side == Side::LowerRight;
    const bool isLeft = brick.side == Side::LowerLeft || brick.side == Side::UpperLeft;

    if (isFlat && isLower) {
        // An edge holds a body up, but gives it no footing to jump from.
        desiredPosition_.y += overlap.height;
        // Unlike setOnGround(true), this leaves the velocity and canJump_ as they were.
        onGround_ = true;
    } else if (isFlat && kind_ == ObjectKind::Prop) {
        stopUnder(brick);
    } else {
        // A head slips past a corner, so that a jump needs no exact aim to get through a gap.
        desiredPosition_.x += isLeft ? overlap.width : -overlap.width;
    }
}

void MySprite::stopUnder(const myGid& brick) {
    // The position is that of the feet, so the height is taken off: under a brick whose bottom is
    // at 60, a body 40 high goes to 20. Clearing the velocity lets it fall at once.
    desiredPosition_.y = getTileRect(brick).bottom() - getContentSize().height;
    velocity_.y = 0;
}

void MySprite::hitWithHead(const myGid& brick) {
    if (brick.gid == gid::Unbreakable) {
        playSound(sound::UnbreakableHit);
        return;
    }
    map_->strikeBrick(brick.tile, getScaleX() < 0);
    // The gid was copied before the strike, so it still tells what the brick was. One that only
    // cracked is not counted.
    if (brick.gid != gid::Crackable) {
        ++brokenBrickCount_;
    }
    playSound(sound::BrickHit);
}

// Between the clients

animType MySprite::getReportedAction() const {
    if (state_ == ObjectState::Dying || state_ == ObjectState::Gone) {
        return animType::Die;
    }
    // Only this code tells player 1 that the race is won, so no later animation may replace it.
    if (state_ == ObjectState::AtGoal) {
        return animType::AtGoal;
    }
    return isPlayerOrBot() ? animation_ : actionCode_;
}

void MySprite::updateServerInfo(animType action, Vec2 position) {
    // A position far outside the map discards the whole report, action included. An accepted one
    // replaces a report that was not used yet.
    if (map_->isNear(position)) {
        serverAction_ = action;
        serverPosition_ = position;
        hasServerInfo_ = true;
    }
}

std::optional<Vec2> MySprite::stepTowardsReport() {
    // Each report is aimed at once. One that arrives while the sprite is not active stays stored
    // until it is.
    if (hasServerInfo_ && state_ == ObjectState::Active) {
        remoteMotion_.aim(getPosition(), serverPosition_);
        hasServerInfo_ = false;
    } else {
        remoteMotion_.wait();
    }
    if (!remoteMotion_.hasTarget()) {
        return std::nullopt;
    }
    // This only returns the next position; moving the sprite there is up to the caller.
    return remoteMotion_.advance(getPosition());
}

// The two moves cancel out, so the node does not drift: it rises 10 points in half a second and
// sinks back in the next. Stopped halfway, it keeps its offset, so its position must be set again.
engine::Action* createBobbing() {
    using namespace engine::action;
    return forever(sequence({easeOut(moveBy(BobSeconds, {0, BobHeight})),
                             easeIn(moveBy(BobSeconds, {0, -BobHeight}))}));
}

} // namespace vorlisk
