#pragma once

#include "match/world/Enemy.h"

namespace vorlisk {

/// One curve of a bird's path.
struct BezierItem {
    engine::Vec2 start;
    engine::Vec2 control;
    engine::Vec2 end;
    /// The ticks that it takes.
    int steps = 0;
};

/// A creature that flies along a curved path, again and again. Shot down, it falls out of sight and
/// starts over. Each client flies its own; player 1's reports only measure the offset between them.
class Bird : public Enemy {
public:
    /// From an object of the "Bird" group. For an unusable one: an assertion line, and null.
    static Bird* create(const engine::ValueMap& properties, MyMap* map, const Rivals& rivals);
    /// The points are a start, and then a control point and an end for each curve.
    static Bird* create(const std::vector<engine::Vec2>& points, MyMap* map, const Rivals& rivals,
                        bool isSlow);
    bool initWithPath(const std::vector<engine::Vec2>& points, MyMap* map, const Rivals& rivals,
                      bool isSlow);

    void onUpdate(float dt) override { onOtherUpdate(dt); }
    void onOtherUpdate(float dt) override;
    engine::Rect getMyRect() const override;
    void shootMe() override;

private:
    void initBezierList(const std::vector<engine::Vec2>& pathPoints, float pathSpeed);
    void initPath(std::size_t segmentIndex);
    void runAnimFly();
    void stopAnimFly();

    void fall();
    void followingPath();
    void simulatePos();
    void measureOffset();

    std::vector<BezierItem> segments_;
    std::size_t segmentIndex_ = 0;
    int segmentStep_ = 0;
    float fallStartY_ = 0;

    /// Whether the next report measures the offset again.
    bool isCorrecting_ = true;
    /// The last two measurements. The bird hangs at its start until it has both.
    std::optional<engine::Vec2> offset_;
    std::optional<engine::Vec2> previousOffset_;
};

} // namespace vorlisk
