#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A window onto content that slides along one axis, dragged by a finger or sent somewhere by
/// code. Its children are that content. The offset says how far it has slid: it grows as the view
/// goes down or to the right.
class ScrollView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };
    enum class ScrollEvent {
        Scrolled,
        /// The content has come to rest by itself: where code sent it, or after a drag.
        AutoScrollEnded,
    };
    enum class Pace { Steady, Decelerating };
    using ScrollCallback = std::function<void(ScrollEvent event)>;

    bool init() override;

    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction);
    /// Whether the content can be pulled past its ends, to spring back. Off by default.
    void setBounceEnabled(bool enabled) { bounces_ = enabled; }
    /// Whether the content glides on after a flick. On by default.
    void setInertiaEnabled(bool enabled) { hasInertia_ = enabled; }
    /// Whether the content is cut off at the edges of the view. On by default.
    void setClippingEnabled(bool enabled) { clips_ = enabled; }
    /// Whether a thin bar shows the place while the content moves. On by default.
    void setScrollBarEnabled(bool enabled);

    /// Replaces the previous listener. It may start another scroll.
    void setScrollListener(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

    float getOffset() const { return offset_; }
    bool isAutoScrolling() const { return glide_.has_value(); }
    void jumpTo(float offset);
    void scrollTo(float offset, float seconds, Pace pace = Pace::Decelerating);
    /// To the top or left end, and to the bottom or right end.
    void scrollToStart(float seconds, Pace pace = Pace::Decelerating);
    void scrollToEnd(float seconds, Pace pace = Pace::Decelerating);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void onEnter() override;

protected:
    /// The offsets at which the content may rest.
    struct Range {
        float start = 0;
        float end = 0;
    };

    /// Places the children, and then calls `setRange`.
    virtual void layOut() = 0;
    void setRange(Range range);
    /// The point of the content that lies so far from its start, midway across the view.
    Vec2 getContentPoint(float distance) const;
    float getLengthOf(Size size) const;

    /// Sends the content on its way when the finger has left it, at so many points a second.
    virtual void settle(float velocity);
    bool hasInertia() const { return hasInertia_; }

    const Node& getChildHolder() const override { return *content_; }
    void createRenderers() override;
    void onSizeChanged() override;
    bool interceptTouch(TouchPhase phase, Touch& touch) override;
    bool clipsAt(Vec2 worldPoint) const override;

private:
    /// The content's way to a resting place.
    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        Pace pace = Pace::Decelerating;
        float elapsed = 0;

        float getSpeed() const;
    };

    /// A finger on the view. It is only a press until it has moved far enough to be a drag.
    struct Grip {
        Handle<Touch> touch;
        bool dragging = false;
        /// The offset is this plus the place of the finger, before the ends resist.
        float base = 0;
        float previousOffset = 0;
        float velocity = 0;
    };

    float getFingerPlace(Vec2 worldPoint) const;
    void grab(Touch& touch);
    void startDragging();
    void drag();
    bool letGo();

    void step(float dt);
    void stepGlide(float dt);
    void startGlide(const Glide& glide);
    float clampToRange(float offset) const;
    float resist(float pull) const;
    void setOffset(float offset);
    void placeContent();
    void showScrollBar();
    void notifyScroll(ScrollEvent event);

    Direction direction_ = Direction::Vertical;
    bool bounces_ = false;
    bool hasInertia_ = true;
    bool clips_ = true;
    ScrollCallback scrollCallback_;

    Node* content_ = nullptr;
    Node* scrollBar_ = nullptr;
    Range range_;
    float offset_ = 0;
    std::optional<Glide> glide_;
    std::optional<Grip> grip_;
};

} // namespace engine
