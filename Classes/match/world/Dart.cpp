/*
 * Moves a projectile along a straight line and settles what it meets, in a fixed order: the map
 * and the screen's edges, then players it can hurt, then creatures, then bodies and platforms that
 * merely stop it. Each of the later stages is called by the one before it, and only while state_
 * is still Active. Pointed darts use two shapes, a small box at the tip for hurting and a
 * four-cornered outline of the shaft for being stopped; thrown weapons hurt with one box around
 * their position.
 */
#include "match/world/Dart.h"

#include "QXCreateInstance.h"
#include "common/GameData.h"
#include "common/Shapes.h"
#include "common/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "match/world/PlatHori.h"

#include <algorithm>

namespace vorlisk {

using engine::Rect;
using engine::Size;
using engine::Vec2;
namespace action = engine::action;

namespace {

constexpr float DartSpeed = 200;
constexpr float SlowDartSpeed = 100;
constexpr float OffScreenMargin = 100;
constexpr float SpinSeconds = 0.5f;
constexpr float FullTurn = 360;

// A pointed dart hurts with its tip, and is stopped by its shaft.
constexpr Size TipSize{6, 6};
constexpr float TipInset = 5;
constexpr float ShaftHalfWidth = 6;
constexpr float LevelShaftInset = 6;
constexpr float SlantedShaftInset = 11;

constexpr float DropSeconds = 0.5f;
constexpr float DropDepth = 400;
constexpr float BounceHeight = 200;

/// The weapons that fly straight, and those so large that only their core meets platforms.
constexpr std::array SteadyPictures{"paper_plane.png", "Goblin_skill.png", "Storm_skill.png",
                                    "Tracy_Syringe.png"};
// Independent of the list above: a picture in both flies without spinning and also meets platforms
// with its core alone.
constexpr std::array BulkyPictures{"Thor_hammer.png", "Goblin_skill.png", "Storm_skill.png",
                                   "Corey_micro.png"};
constexpr Size BulkyCoreSize{26, 26};

bool isAmong(const std::string& picture, std::span<const char* const> pictures) {
    return std::ranges::find(pictures, picture) != pictures.end();
}

} // namespace

Dart* Dart::create(const std::string& picture, Vec2 start, Vec2 end, MyMap* map,
                   const Rivals& rivals, Creatures creatures, bool isSlow) {
    return qx::createInstance<Dart>(&Dart::initWithName, picture, start, end, map, rivals,
                                    std::move(creatures), isSlow);
}

bool Dart::initWithName(const std::string& picture, Vec2 start, Vec2 end, MyMap* map,
                        const Rivals& rivals, Creatures creatures, bool isSlow) {
    if (!initProjectile(picture, start, end, map, rivals)) {
        return false;
    }
    creatures_ = std::move(creatures);
    speed_ = isSlow ? SlowDartSpeed : DartSpeed;
    // These two words are kinds, not frame names; anything else is taken as the name of a frame.
    if (picture == "dart") {
        dressAsPointed("dart.png");
    } else if (picture == "arrow") {
        dressAsPointed("darrow.png");
        aimAlong(start, end);
    } else {
        dressAsThrown(picture);
    }
    // Comes last, because the outline depends on the width of the picture chosen above. It is
    // relative to the position, so it can be kept for the whole flight.
    hitPolygon_ = getMyPoly();
    return true;
}

void Dart::dressAsPointed(const char* frame) {
    isPointed_ = true;
    setSpriteFrameName(frame);
    setAnchorPoint(engine::anchor::Right);
}

void Dart::dressAsThrown(const std::string& frame) {
    setSpriteFrameName(frame);
    spins_ = !isAmong(frame, SteadyPictures);
    if (spins_) {
        // One turn takes half a second, and its sense follows the direction of flight.
        runAction(action::forever(action::rotateBy(SpinSeconds, signOf(direct_) * FullTurn)));
    }
}

Rect Dart::getMyRect() const {
    const Size size = getContentSize();
    if (isPointed_) {
        // The position is the tail, so the tip lies ahead along the heading. With a width of 30,
        // flying right from (100, 50), the box is centred on (125, 50).
        return rectAround(getPosition() + getHeading() * (size.width - TipInset), TipSize);
    }
    const float side = std::max(size.width, size.height);
    // A spinning picture gets a square of its longer side, so the box need not change with the
    // rotation: 20 by 30 becomes 30 by 30.
    return rectAround(getPosition(), spins_ ? Size{side, side} : size);
}

// Lists the corners in order around the shaft. For a level flight to the right with a width of 40
// they are (0, -6), (0, 6), (34, 6) and (34, -6). On a slanted path the thickness is measured
// along x instead, and the front end is cut back further.
Dart::Outline Dart::getMyPoly() const {
    const bool isLevel = pathTarget_.y == pathOrigin_.y;
    const Vec2 across = isLevel ? Vec2{0, -ShaftHalfWidth} : Vec2{ShaftHalfWidth, 0};
    const Vec2 along =
        getHeading() * (getContentSize().width - (isLevel ? LevelShaftInset : SlantedShaftInset));
    return {across, -across, along - across, along + across};
}

void Dart::onUpdate(float dt) {
    if (state_ != ObjectState::Active) {
        return;
    }
    setPosition(getPosition() + getHeading() * (speed_ * dt));
    // The map is tested at the position alone. For a pointed dart that is the tail, so its front
    // may already be inside a tile when it finishes.
    if (!map_->isEmptyAt(getPosition()) || hasLeftTheScreen()) {
        finish();
        return;
    }
    checkDartToKillPlayer();
    checkForRobotJump();
}

bool Dart::hasLeftTheScreen() const {
    const auto [x, y] = getPosition();
    // The top edge has no limit here; leaving at the left, bottom or right counts after 100
    // points.
    return x < -OffScreenMargin || y < -OffScreenMargin ||
           x > engine::stage().getWindowSize().width + OffScreenMargin;
}

// Hurting

void Dart::checkDartToKillPlayer() {
    const GameData& taunts = Singleton<GameData>::get();
    for (Player* player : rivals_.players) {
        // A stunned player is passed over, so the dart can fly on to whoever is behind.
        if (player->isStunned() || !reaches(*player)) {
            continue;
        }
        if (isBlockedBy(*player)) {
            // A block ends the whole chain for this tick, so neither creatures nor platforms are
            // tested.
            return;
        }
        strike(*player,
               isOwnedBy(ObjectKind::Creature) ? taunts.textBeHitMod() : taunts.textBeHit());
        if (isOwnedBy(ObjectKind::Player)) {
            getOwner()->showAutoText(taunts.textHit());
        }
        playSound(sound::DartHit);
    }
    if (state_ == ObjectState::Active) {
        checkDartToKillEnemy();
    }
}

void Dart::checkDartToKillEnemy() {
    for (Enemy* creature : creatures_) {
        if (creature == getOwner()) {
            continue;
        }
        // Among its fellows, a creature's dart passes through everything that it can't hurt.
        if (isOwnedBy(ObjectKind::Creature)) {
            // Leaves the method, not just the loop, so checkToBeHit() is skipped and platforms
            // don't stop the dart either. If the list holds nobody but the owner, the loop runs
            // out and platforms do stop it.
            return;
        }
        if (creature->getMyRect().intersects(getMyRect())) {
            creature->freezeMe();
            vanish();
            playSound(sound::DartHit);
        }
    }
    if (state_ == ObjectState::Active) {
        checkToBeHit();
    }
}

// Being stopped

bool Dart::touches(const Rect& rect) const {
    return isPointed_ ? outlineCrosses(hitPolygon_, getPosition(), rect)
                      : getMyRect().intersects(rect);
}

void Dart::checkToBeHit() {
    for (const Player* player : rivals_.players) {
        // The thrower is left out, or the dart could be stopped by the body it starts from.
        if (player != getOwner()) {
            checkToBeHitByPlayer(*player);
        }
    }
    forEachPlatform(platformLayer_, [this](auto& platform) { checkToBeHitByPlatform(platform); });
}

void Dart::checkToBeHitByPlayer(const Player& player) {
    const Rect body = player.getMyRect();
    if (state_ != ObjectState::Active || player.isStunned() || !touches(body)) {
        return;
    }
    if (isPointed_) {
        // A shaft above the player's feet bounces up before it drops; one at or below them just
        // drops. With the feet at 100, a dart at 130 bounces and one at 95 does not.
        fallAway(getPosition().y > body.bottom());
    } else {
        finish();
    }
}

void Dart::checkToBeHitByPlatform(const PlatHori& platform) {
    const Rect rect = platform.getMyRect();
    // The outer parts of a bulky weapon may overlap a platform; it finishes once the 26 by 26 box
    // around its position does.
    if (isAmong(getName(), BulkyPictures)
            ? rectAround(getPosition(), BulkyCoreSize).intersects(rect)
            : touches(rect)) {
        finish();
    }
}

void Dart::fallAway(bool bounces) {
    // Leaving Active makes onUpdate() return at once, so from here the action alone moves the dart
    // and it can't hurt anyone while it falls.
    state_ = ObjectState::Dying;
    const Vec2 end = getPosition() - Vec2{0, DropDepth};
    runAction(action::sequence({bounces ? action::jumpTo(DropSeconds, end, BounceHeight, 1)
                                        : action::moveTo(DropSeconds, end),
                                action::call([this] { vanish(); })}));
}

} // namespace vorlisk
