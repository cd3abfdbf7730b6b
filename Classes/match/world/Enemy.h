#pragma once

#include "match/world/Rivals.h"

namespace vorlisk {

/// A creature that patrols a stretch of floor and throws at players on its row. It stuns a player
/// who touches it, unless that player lands on it. Unmirrored it faces left.
///
/// Player 1 simulates its sync position; both clients draw it where player 1's reports put it.
/// Birds, projectiles and spikes build on it for its dealings with the players.
class Enemy : public MyActor {
public:
    /// From an object of the "Enemy" group. For an unusable one: an assertion line, and null.
    static Enemy* create(const engine::ValueMap& properties, MyMap* map, const Rivals& rivals);
    static Enemy* create(const std::string& name, engine::Vec2 start, engine::Vec2 end, MyMap* map,
                         const Rivals& rivals);
    bool initWithName(const std::string& name, engine::Vec2 start, engine::Vec2 end, MyMap* map,
                      const Rivals& rivals);

    void onUpdate(float dt) override;
    void onOtherUpdate(float dt) override;
    void onExit() override;

    engine::Rect getMyRect() const override;
    void shootMe() override;
    void setAnimation() override;
    void runAnimation(animType code) override;

protected:
    /// A touch: the player lands on the creature, or is hit by it.
    virtual void checkToKillPlayer(Player& player);
    /// A strike of the player's weapon.
    virtual void checkToBeKilled(Player& player);
    /// Makes the bot jump when this object is about to reach it.
    virtual void checkForRobotJump();
    /// The touches and strikes of one tick.
    void meetPlayers();
    void mirrorByDirect();

    Rivals rivals_;
    /// The end of the stretch that it comes from, and the one that it heads for.
    engine::Vec2 pathOrigin_;
    engine::Vec2 pathTarget_;

private:
    enum class Weapon { None, Dart, Ball };

    void doFallingByGravity();
    void checkBelowIsBrick();
    void doWalking(float dt);
    bool NextBelowIsBrick() const;
    void turnAround();

    bool handleWeapon(float dt);
    bool PlayerIsInWeaponArea();
    void throwWeapon();
    void throwDart();
    void throwBall();
    void runThrow(animType code, float halfSeconds);
    float getThrowSeconds(const char* animation) const;
    void letGo();

    bool followReportedAction();
    void doOtherWalking();
    void setAnim(animType code);

    bool isWalker_ = false;
    Weapon weapon_ = Weapon::None;
    float throwCooldown_ = 0;
    engine::Handle<MySprite> thrownProjectile_;
};

} // namespace vorlisk
