#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace engine {

/// A box of the interface that can be pressed, and sized and placed in fractions of its parent. It
/// is anchored at its centre, and passes its colour and opacity on to its children.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Object* sender, TouchPhase phase)>;
    using ClickCallback = std::function<void(Object* sender)>;

    /// Whether a size or a position stays as given, or follows the size of the parent.
    enum class Measure { Absolute, Percent };

    static Widget* create();
    bool init() override;
    std::string getDescription() const override { return "Widget"; }

    // Size and place

    /// Until it is given a size, a widget is as large as what it shows.
    void setContentSize(Size size) override;
    /// When set, it stays as large as what it shows whatever size it is given.
    void setIgnoreContentAdaptWithSize(bool ignore);

    void setSizeType(Measure type);
    void setSizePercent(Vec2 fractions);
    void setPositionType(Measure type);
    void setPositionPercent(Vec2 fractions);

    /// A flip mirrors the widget and its children inside its box, which stays where it is.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped);
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped);

    // States

    /// A disabled widget takes no touches, nor do the widgets inside it. Also sets `bright`.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether it looks enabled.
    bool isBright() const { return bright_; }
    void setBright(bool bright);
    /// Whether it looks pressed.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    // Touches

    bool isTouchEnabled() const { return listener_ && listener_->isEnabled(); }
    void setTouchEnabled(bool enabled);
    /// Whether a touch that it takes is kept from what lies behind. On by default.
    void setSwallowTouches(bool swallow);
    /// Whether the scroll view around it sees its touches too. On by default.
    void setPropagateTouchEvents(bool propagate) { propagatesTouches_ = propagate; }

    /// Each replaces the previous listener of its kind, and enables touches. A touch that is lifted
    /// off the widget, or that became a drag of the list around it, is cancelled and is no click.
    void setTouchListener(TouchCallback callback);
    void setClickListener(ClickCallback callback);

    /// Whether a touch at this point of the world is on the widget.
    virtual bool hitTest(Vec2 worldPoint) const;

    virtual bool onTouchBegan(Touch& touch, Event& event);
    virtual void onTouchMoved(Touch& touch, Event& event);
    virtual void onTouchEnded(Touch& touch, Event& event);
    virtual void onTouchCancelled(Touch& touch, Event& event);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void onExit() override;

protected:
    /// Makes the parts that the widget is drawn with. Called once, by `init`.
    virtual void createRenderers() {}
    /// Brings those parts up to date. Called at the start of every visit.
    virtual void adaptRenderers() {}

    /// The size of what the widget shows, if it shows anything.
    virtual std::optional<Size> getNaturalSize() const { return std::nullopt; }
    /// To be called when the natural size has changed.
    void updateSize();
    virtual void onSizeChanged() {}

    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    /// Calls the one of those three that matches the state.
    void showPressState();

    /// Sees the touches of this widget and of those inside it. True takes the touch away from the
    /// widget that it began on, which then no longer counts it as a press.
    virtual bool interceptTouch(TouchPhase /*phase*/, Touch& /*touch*/) { return false; }
    /// Whether what lies inside this widget is cut off at that point.
    virtual bool clipsAt(Vec2 /*worldPoint*/) const { return false; }

    void onParentResized() override;
    Transform computeTransformToParent() const override;

private:
    Widget* getEnclosingWidget() const;
    bool isReachableAt(Vec2 worldPoint) const;
    void offerTouch(TouchPhase phase, Touch& touch);
    void finishTouch(TouchPhase phase, Touch& touch);
    void notify(TouchPhase phase);

    std::optional<Size> givenSize_;
    bool ignoresGivenSize_ = false;
    Measure sizeType_ = Measure::Absolute;
    Vec2 sizePercent_;
    Measure positionType_ = Measure::Absolute;
    Vec2 positionPercent_;
    bool flippedX_ = false;
    bool flippedY_ = false;

    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;

    Handle<TouchListener> listener_;
    bool swallowsTouches_ = true;
    bool propagatesTouches_ = true;
    Handle<Touch> touch_;
    bool touchIntercepted_ = false;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

} // namespace engine
