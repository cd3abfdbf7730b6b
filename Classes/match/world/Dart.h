#pragma once

#include "match/world/Projectile.h"

namespace vorlisk {

/// Anything that flies in a straight line: a creature's dart, a bow's arrow, a thrown weapon.
class Dart : public Projectile {
public:
    using Creatures = std::vector<engine::Handle<Enemy>>;
    using Outline = std::array<engine::Vec2, 4>;

    /// The picture is "dart", "arrow" or the name of a sprite frame. It flies on past `end`.
    static Dart* create(const std::string& picture, engine::Vec2 start, engine::Vec2 end,
                        MyMap* map, const Rivals& rivals, Creatures creatures, bool isSlow);
    bool initWithName(const std::string& picture, engine::Vec2 start, engine::Vec2 end, MyMap* map,
                      const Rivals& rivals, Creatures creatures, bool isSlow);

    /// The node whose children are the level's moving platforms.
    void setPlatBatch(engine::Node* layer) { platformLayer_ = layer; }

    void onUpdate(float dt) override;
    /// The part that hurts.
    engine::Rect getMyRect() const override;
    /// The shaft of a pointed dart, relative to its position.
    Outline getMyPoly() const;

private:
    void dressAsPointed(const char* frame);
    void dressAsThrown(const std::string& frame);
    engine::Vec2 getHeading() const { return (pathTarget_ - pathOrigin_).normalized(); }
    bool hasLeftTheScreen() const;
    bool touches(const engine::Rect& rect) const;

    void checkDartToKillPlayer();
    void checkDartToKillEnemy();
    void checkToBeHit();
    void checkToBeHitByPlayer(const Player& player);
    void checkToBeHitByPlatform(const PlatHori& platform);
    void fallAway(bool bounces);

    Creatures creatures_;
    engine::Handle<engine::Node> platformLayer_;
    /// In points a second.
    float speed_ = 0;
    bool isPointed_ = false;
    bool spins_ = false;
    Outline hitPolygon_;
};

} // namespace vorlisk
