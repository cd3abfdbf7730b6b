#pragma once

#include "common/Character.h"
#include "match/world/MyActor.h"

namespace vorlisk {

/// What a player is asked to do on its next tick.
struct PlayerInput {
    bool left = false;
    bool right = false;
    bool jump = false;
    bool attack = false;
};

/// What a character is worth in a match.
struct PlayerSkills {
    static PlayerSkills of(const Character& character);

    /// The force of running on the ground.
    float runSpeed = 0;
    /// The chance to block a hit, in percent.
    float defense = 0;
    AttackType attackType = AttackType::Strike;
    std::string weaponFile;
    /// The seconds between two attacks.
    float attackPeriod = 0;
};

/// A climber: the local one, who runs, jumps and attacks as its input says, or the other client's,
/// who follows reports. Its position is the middle of its feet, and unmirrored it faces right.
class Player : public MyActor {
public:
    static Player* create(const std::string& characterName, engine::Vec2 position, MyMap* map);
    bool initWithName(const std::string& characterName, engine::Vec2 position, MyMap* map);

    const PlayerSkills& getSkills() const { return skills_; }
    void setSkills(PlayerSkills skills) { skills_ = std::move(skills); }
    void setOther(Player* other) { other_ = other; }
    PlayerInput& getInput() { return input_; }
    /// Sets the direction, and mirrors the figure to match.
    void face(NMDirect direct);

    int getScore() const { return score_; }
    void setScore(int score) { score_ = score; }
    int getCoins() const { return coins_; }
    void setCoins(int coins) { coins_ = coins; }

    // Rectangles

    engine::Rect getMyRect() const override;
    engine::Rect collisionBoundingBox() const override { return atDesiredPosition(getMyRect()); }
    /// Empty while the player is immortal.
    virtual engine::Rect getMyRectForKill() const;
    /// The narrower body that stands on platforms, and that one at the desired position.
    virtual engine::Rect getMyRectForPlat() const;
    engine::Rect collisionPlatForm() const { return atDesiredPosition(getMyRectForPlat()); }
    /// What a strike reaches: the player's own box and a tile ahead of it.
    engine::Rect getRectWeapon() const;

    // Attacking

    bool isAttacking() const { return isAttacking_; }
    void setAttacking(bool attacking) { isAttacking_ = attacking; }
    /// Strikes or throws, if the weapon is ready.
    void doAttack();

    // Being hit

    /// Neither stunned nor immortal nor behind its shield.
    bool isVulnerable() const { return !isStunned() && !isImmortal() && !isBlocking(); }
    /// Tries the player's defence against a hit. When it holds, the player is blocking.
    bool rollDefense();
    /// A blocking player shows its shield, and any other is stunned.
    void shootMe() override;
    void shootMe(const std::string& text);
    void freezeMe() override;

    // What the world does to a player

    /// Stands the player on the platform, so far above its desired position.
    void landOn(PlatHori* platform, float lift);
    /// Wins the race. The local player is also moved onto the star.
    void reachGoal(engine::Vec2 starPosition);

    // Commands for a player that the game steers

    virtual void autoAttack() { doAttack(); }
    virtual void autoStopJumpAttack() { input_.jump = input_.attack = false; }
    virtual void autoStopRun() { input_.left = input_.right = false; }
    virtual void autoJump() {}
    virtual void autoRunLeft() {}
    virtual void autoRunRight() {}
    virtual void autoContinueRun() {}
    virtual void autoChangeRun() {}
    virtual void attackOrNot(float /*x*/, float /*y*/) {}

    void setAnimation() override;
    void runAnimation(animType code) override;

protected:
    void doUpdate(float dt) override;
    void doOtherUpdate(float dt) override;

    PlayerInput input_;

private:
    void jumpIfAsked(float dt);
    void accelerate(float dt);

    void doHit();
    void doThrowDart();
    float beginAttack();
    void endAttack();
    void throwWeapon();
    void checkToBeKillByOther();
    void checkToKillPlayer();
    void takeHit(animType reaction);

    bool followReportedEnd();
    bool followReportedHit();
    void delaySimulatePos(animType action);
    void letOtherGloat();

    PlayerSkills skills_;
    Player* other_ = nullptr;
    int score_ = 0;
    int coins_ = 0;
    bool isAttacking_ = false;
    bool isWeaponReady_ = true;
};

} // namespace vorlisk
