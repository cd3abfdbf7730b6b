#pragma once

#include "match/world/MyActor.h"

namespace vorlisk {

/// A fixed trap that shoots an arrow along one line every few seconds, on both clients alike.
class Bow : public MyActor {
public:
    static constexpr float IntervalSeconds = 4;

    /// From an object of the "Bow" group. For an unusable one: an assertion line, and null.
    static Bow* create(const engine::ValueMap& properties, MyMap* map);
    static Bow* create(const std::string& name, engine::Vec2 start, engine::Vec2 end, MyMap* map,
                       bool slow);
    bool initWithName(const std::string& name, engine::Vec2 start, engine::Vec2 end, MyMap* map,
                      bool slow);

    void onUpdate(float dt) override;
    void onOtherUpdate(float dt) override { onUpdate(dt); }

    /// Where the bow is, and what it aims at.
    engine::Vec2 getShotStart() const { return shotStart_; }
    engine::Vec2 getShotEnd() const { return shotEnd_; }
    bool hasSlowArrows() const { return slowArrows_; }

private:
    void shoot();
    void letGo();
    void relax();

    engine::Vec2 shotStart_;
    engine::Vec2 shotEnd_;
    bool slowArrows_ = false;
    float shootTimer_ = IntervalSeconds;
    /// The arrow on the string.
    engine::Sprite* arrowSprite_ = nullptr;
};

} // namespace vorlisk
