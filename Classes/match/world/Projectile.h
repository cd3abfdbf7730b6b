#pragma once

#include "match/world/Enemy.h"

namespace vorlisk {

/// What darts and balls share: a thrower, and a hit that a player may block. Each client flies its
/// own copy, and judges hits only on the players that it simulates.
class Projectile : public Enemy {
public:
    MyActor* getOwner() const { return owner_; }
    void setOwner(MyActor* owner) { owner_ = owner; }

protected:
    bool initProjectile(const std::string& picture, engine::Vec2 start, engine::Vec2 end,
                        MyMap* map, const Rivals& rivals);

    bool isOwnedBy(ObjectKind kind) const { return owner_ && owner_->getKind() == kind; }
    /// Whether the projectile touches a player whom it may hurt.
    bool reaches(const Player& player) const;
    /// Rolls the player's defence, and shows the shield when it holds.
    static bool isBlockedBy(Player& player);
    /// Knocks the player back and stuns it, which uses the projectile up.
    void strike(Player& player, const std::string& cry);
    void vanish();

private:
    engine::Handle<MyActor> owner_;
};

} // namespace vorlisk
