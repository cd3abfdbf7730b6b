#pragma once

#include "match/world/Rivals.h"

namespace vorlisk {

/// The goal of a level. A player who touches it has reached the goal.
class Star : public MySprite {
public:
    /// From an object of the "Star" group. For an unusable one: an assertion line, and null.
    static Star* create(const engine::ValueMap& properties, MyMap* map, const Rivals& rivals);
    bool initWithPos(engine::Vec2 position, MyMap* map, const Rivals& rivals);

    void onUpdate(float dt) override;
    void onOtherUpdate(float dt) override;

    /// The player nearest to the point.
    Player& getPlayer(engine::Vec2 point) const;

private:
    void runAnim() { runAction(createBobbing()); }
    bool touches(const Player& player) const;
    void award(Player& player);

    Rivals rivals_;
    const Player* collector_ = nullptr;
};

} // namespace vorlisk
