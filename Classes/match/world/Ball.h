#pragma once

#include "match/world/Projectile.h"

namespace vorlisk {

/// A creature's ball. It falls, rolls along bricks and comes back from walls.
class Ball : public Projectile {
public:
    static Ball* create(const std::string& picture, engine::Vec2 start, engine::Vec2 end,
                        MyMap* map, const Rivals& rivals);
    bool initWithName(const std::string& picture, engine::Vec2 start, engine::Vec2 end, MyMap* map,
                      const Rivals& rivals);

    void onUpdate(float dt) override;
    engine::Rect getMyRect() const override { return rectAround(getPosition(), getContentSize()); }
    engine::Rect collisionBoundingBox() const override;

protected:
    void onWallHit(NMDirect away) override { changeDirect(away); }

private:
    void checkToKillPlayers();

    /// In seconds.
    float age_ = 0;
};

} // namespace vorlisk
