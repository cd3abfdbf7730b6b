#pragma once

#include "match/world/Enemy.h"

namespace vorlisk {

/// A spike that hangs and shakes as a warning, and then falls on whatever is below. Its position is
/// the middle of its top edge.
class Spike : public Enemy {
public:
    static Spike* create(const std::string& name, engine::Vec2 position, MyMap* map,
                         const Rivals& rivals);
    bool initWithName(const std::string& name, engine::Vec2 position, MyMap* map,
                      const Rivals& rivals);

    /// The node whose children are the level's moving platforms.
    void setPlatBatch(engine::Node* layer) { platformLayer_ = layer; }
    /// Rides the platform, at the present offset, for as long as it hangs. Null is no platform.
    void hangFrom(PlatHori* platform);

    void onUpdate(float dt) override;

private:
    void doShaker();
    void hang(float dt);
    void fall(float dt);
    bool touches(const engine::Rect& rect) const;
    void checkToBeHit();
    void checkToBeHitByPlayer(Player& player);
    void checkToBeHitByPlatform(const PlatHori& platform);

    engine::Sprite* picture_ = nullptr;
    engine::Handle<engine::Node> platformLayer_;
    float platformOffsetX_ = 0;
    /// How many times it has slipped.
    int stage_ = 0;
    float stageTimer_ = 0;
};

} // namespace vorlisk
