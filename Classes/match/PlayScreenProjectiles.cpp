// Puts into play what players, creatures and traps let fly.

#include "match/PlayScreen.h"

#include "common/Shapes.h"
#include "engine/scene/Stage.h"
#include "match/world/Ball.h"
#include "match/world/Bow.h"
#include "match/world/Dart.h"
#include "match/world/Spike.h"
#include "match/world/SpikeSource.h"
#include "smartfox/requests/SFMatchRequests.h"

namespace vorlisk {
namespace {

using engine::Vec2;

/// A throw aims so far beyond the edge of the window.
constexpr float Overshoot = 100;
// How far ahead of its thrower's middle a projectile starts, in widths of the thrower.
constexpr float DartLead = 0.5f;
constexpr float BallLead = 1;

/// Where a weapon leaves a figure that does not throw from the middle of its body.
struct Muzzle {
    std::string_view weapon;
    Vec2 toRight;
    Vec2 toLeft;
};

constexpr Muzzle Muzzles[] = {
    {"Kessun_bullet.png", {20, 8}, {-18, 8}},
    {"Storm_skill.png", {0, 10}, {0, 10}},
};

Vec2 getMuzzleOffset(const std::string& weapon, NMDirect direct) {
    const Muzzle* muzzle = std::ranges::find(Muzzles, weapon, &Muzzle::weapon);
    if (muzzle == std::end(Muzzles)) {
        return {};
    }
    return direct == NMDirect::Right ? muzzle->toRight : muzzle->toLeft;
}

/// Half way up the thrower, and so many of its widths ahead.
Vec2 getThrowStart(const MyActor& thrower, NMDirect direct, float widths) {
    const float ahead = direct == NMDirect::Right ? widths : -widths;
    return thrower.getPosition() + thrower.getMyRect().size.at({ahead, 0.5f});
}

Vec2 getThrowTarget(Vec2 start, NMDirect direct) {
    const float width = engine::stage().getWindowSize().width;
    return {direct == NMDirect::Right ? width + Overshoot : -Overshoot, start.y};
}

NMDirect orOwnHeading(NMDirect direct, const MyActor& thrower) {
    return direct == NMDirect::None ? thrower.getMoveDirect() : direct;
}

} // namespace

Dart* PlayScreen::throwDart(MyActor& thrower, NMDirect direct) {
    // The other client throws for its own player.
    ENGINE_ASSERT(mode_ == GameMode::Bot || &thrower != getOpponentPlayer());
    direct = orOwnHeading(direct, thrower);
    sendRangedAttack(thrower, direct, sf::RangedAttackType::Dart);
    return throwDartInternal(thrower, direct);
}

Ball* PlayScreen::throwBall(MyActor& thrower, NMDirect direct) {
    direct = orOwnHeading(direct, thrower);
    sendRangedAttack(thrower, direct, sf::RangedAttackType::Ball);
    return throwBallInternal(thrower, direct);
}

Dart* PlayScreen::throwDartInternal(MyActor& thrower, NMDirect direct) {
    std::string picture = "suriken.png";
    if (thrower.getKind() == ObjectKind::Player) {
        // Only a dishonest client throws for a character who has no weapon.
        const std::string& weapon = static_cast<Player&>(thrower).getSkills().weaponFile;
        picture = weapon.empty() ? picture : weapon;
    }
    const Vec2 start = getThrowStart(thrower, direct, DartLead) + getMuzzleOffset(picture, direct);
    return launchDart(Dart::create(picture, start, getThrowTarget(start, direct), map_, getRivals(),
                                   getEnemyList(), false),
                      thrower);
}

Ball* PlayScreen::throwBallInternal(MyActor& thrower, NMDirect direct) {
    const Vec2 start = getThrowStart(thrower, direct, BallLead);
    Ball* ball = Ball::create("ball", start, getThrowTarget(start, direct), map_, getRivals());
    if (ball) {
        ball->setOwner(&thrower);
        addProjectile(ball, objectLayer_);
    }
    return ball;
}

void PlayScreen::shootArrow(Bow& bow) {
    const Vec2 start =
        PointFromEndOfLine(bow.getShotEnd(), bow.getShotStart(), -bow.getContentSize().width / 2);
    launchDart(
        Dart::create("arrow", start, bow.getShotEnd(), map_, getRivals(), {}, bow.hasSlowArrows()),
        bow);
}

void PlayScreen::fallSpike(SpikeSource& source) {
    if (Spike* spike = Spike::create("spike", source.getPhysicPosition(), map_, getRivals())) {
        spike->setPlatBatch(platformLayer_);
        spike->hangFrom(source.getPlatform());
        addProjectile(spike, trapLayer_);
    }
}

Dart* PlayScreen::launchDart(Dart* dart, MyActor& owner) {
    if (dart) {
        dart->setPlatBatch(platformLayer_);
        dart->setOwner(&owner);
        addProjectile(dart, objectLayer_);
    }
    return dart;
}

void PlayScreen::addProjectile(MySprite* projectile, Node* layer) {
    layer->addChild(projectile);
    projectiles_.push_back(projectile);
}

std::vector<engine::Handle<Enemy>> PlayScreen::getEnemyList() const {
    std::vector<engine::Handle<Enemy>> creatures;
    for (MySprite* object : objects_) {
        if (object->getKind() == ObjectKind::Creature) {
            creatures.emplace_back(static_cast<Enemy*>(object));
        }
    }
    return creatures;
}

} // namespace vorlisk
