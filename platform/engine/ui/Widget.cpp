/*
 * Gives a scene node a size, a pressed look and touch handling. Sizes that are given, natural or a
 * fraction of the parent all pass through one update, which reports real changes only. A touch is
 * held from its beginning until it ends, is cancelled or the widget leaves the scene. At each
 * phase it is offered to the widget and those around it before the look changes and the listeners
 * hear of it, so a list can claim it as a drag first.
 */
#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"

namespace engine {

Widget* Widget::create() {
    return makeInitialized<Widget>();
}

bool Widget::init() {
    createRenderers();
    setAnchorPoint(anchor::Center);
    setCascadeColor(true);
    setCascadeOpacity(true);
    return true;
}

void Widget::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (isVisible()) {
        adaptRenderers();
        Node::visit(renderer, parentToWorld);
    }
}

void Widget::onExit() {
    // The widget may be gone before its touch ends, and a list around it would wait for ever.
    if (const Handle<Touch> touch = touch_) {
        // The local handle is needed because finishing clears the member while the touch is still
        // in use.
        finishTouch(TouchPhase::Cancelled, *touch);
    }
    Node::onExit();
}

// Size and place

void Widget::setContentSize(Size size) {
    givenSize_ = size;
    updateSize();
}

void Widget::setIgnoreContentAdaptWithSize(bool ignore) {
    ignoresGivenSize_ = ignore;
    updateSize();
}

// A given size wins unless it is ignored; then the natural size counts, and the given one, or
// zero, only where there is no natural size.
void Widget::updateSize() {
    Size size = givenSize_.value_or(Size{});
    if (ignoresGivenSize_ || !givenSize_) {
        size = getNaturalSize().value_or(size);
    }
    // Compares with the size stored in the node, since a subclass may override the getter to
    // measure something else.
    if (size != Node::getContentSize()) {
        Node::setContentSize(size);
        onSizeChanged();
    }
}

// Only stores the type. It takes effect when the percentage is set or the parent is next resized.
void Widget::setSizeType(Measure type) {
    sizeType_ = type;
}

void Widget::setSizePercent(Vec2 fractions) {
    sizePercent_ = fractions;
    onParentResized();
}

void Widget::setPositionType(Measure type) {
    positionType_ = type;
}

void Widget::setPositionPercent(Vec2 fractions) {
    positionPercent_ = fractions;
    onParentResized();
}

void Widget::onParentResized() {
    Node::onParentResized();
    if (!getParent()) {
        return;
    }
    const Size space = getParent()->getContentSize();
    if (sizeType_ == Measure::Percent) {
        setContentSize({space.width * sizePercent_.x, space.height * sizePercent_.y});
    }
    if (positionType_ == Measure::Percent) {
        setPosition(space.at(positionPercent_));
    }
}

void Widget::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    invalidateTransform();
}

void Widget::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    invalidateTransform();
}

Transform Widget::computeTransformToParent() const {
    const Size size = getContentSize();
    // Flipped in a box 100 wide, a point at 30 lands at 70: the scale makes it -30 and the shift
    // adds the width.
    const Transform mirror = {{flippedX_ ? -1.0f : 1.0f, 0},
                              {0, flippedY_ ? -1.0f : 1.0f},
                              {flippedX_ ? size.width : 0, flippedY_ ? size.height : 0}};
    return Node::computeTransformToParent() * mirror;
}

// States

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    if (std::exchange(bright_, bright) != bright) {
        showPressState();
    }
}

void Widget::setHighlighted(bool highlighted) {
    // While the widget is not bright the flag is still kept, and shows once it is bright again.
    if (std::exchange(highlighted_, highlighted) != highlighted && bright_) {
        showPressState();
    }
}

void Widget::showPressState() {
    if (!bright_) {
        onPressStateChangedToDisabled();
    } else if (highlighted_) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

// Touches

void Widget::setTouchEnabled(bool enabled) {
    if (enabled && !listener_) {
        listener_ = make<TouchListener>();
        listener_->swallows = swallowsTouches_;
        listener_->onBegan = std::bind_front(&Widget::onTouchBegan, this);
        listener_->onMoved = std::bind_front(&Widget::onTouchMoved, this);
        listener_->onEnded = std::bind_front(&Widget::onTouchEnded, this);
        listener_->onCancelled = std::bind_front(&Widget::onTouchCancelled, this);
        events().addListener(listener_, this);
    }
    if (listener_) {
        listener_->setEnabled(enabled);
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallowsTouches_ = swallow;
    if (listener_) {
        listener_->swallows = swallow;
    }
}

void Widget::setTouchListener(TouchCallback callback) {
    touchCallback_ = std::move(callback);
    setTouchEnabled(true);
}

void Widget::setClickListener(ClickCallback callback) {
    clickCallback_ = std::move(callback);
    setTouchEnabled(true);
}

bool Widget::hitTest(Vec2 worldPoint) const {
    return Rect({}, getContentSize()).contains(toNodeSpace(worldPoint));
}

Widget* Widget::getEnclosingWidget() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            return widget;
        }
    }
    return nullptr;
}

bool Widget::isReachableAt(Vec2 worldPoint) const {
    // Starts with the widget itself, so its own disabled state and clipping count as well.
    for (const Widget* widget = this; widget; widget = widget->getEnclosingWidget()) {
        if (!widget->enabled_ || widget->clipsAt(worldPoint)) {
            return false;
        }
    }
    return isVisibleInTree();
}

bool Widget::onTouchBegan(Touch& touch, Event&) {
    // One touch at a time: a second finger is refused while the first is held.
    if (touch_ || !isReachableAt(touch.getLocation()) || !hitTest(touch.getLocation())) {
        return false;
    }
    touch_ = &touch;
    touchIntercepted_ = false;
    offerTouch(TouchPhase::Began, touch);
    setHighlighted(!touchIntercepted_);
    notify(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(Touch& touch, Event&) {
    if (touch_ == &touch) {
        offerTouch(TouchPhase::Moved, touch);
        setHighlighted(!touchIntercepted_ && hitTest(touch.getLocation()));
        notify(TouchPhase::Moved);
    }
}

void Widget::onTouchEnded(Touch& touch, Event&) {
    finishTouch(TouchPhase::Ended, touch);
}

void Widget::onTouchCancelled(Touch& touch, Event&) {
    finishTouch(TouchPhase::Cancelled, touch);
}

void Widget::offerTouch(TouchPhase phase, Touch& touch) {
    // The walk goes on after a widget has claimed the touch, so those further out can still follow
    // it. The claim lasts until the next touch begins, so a drag never turns back into a press.
    for (Handle<Widget> widget = this; widget;
         widget = widget->propagatesTouches_ ? widget->getEnclosingWidget() : nullptr) {
        if (widget->interceptTouch(phase, touch)) {
            touchIntercepted_ = true;
        }
    }
}

void Widget::finishTouch(TouchPhase phase, Touch& touch) {
    if (touch_ != &touch) {
        return;
    }
    // Keeps the widget alive, as a listener may drop the last other reference to it.
    const Handle<Widget> self = this;
    // Cleared before any callback, so that leaving the scene from within one does not finish the
    // touch twice.
    touch_ = nullptr;
    offerTouch(phase, touch);
    // Decided after the offer, because a scroll view may claim the touch at its very end. A widget
    // that was disabled or hidden during the press gets no click either.
    const bool clicked = phase == TouchPhase::Ended && !touchIntercepted_ && enabled_ &&
                         isVisibleInTree() && hitTest(touch.getLocation());
    setHighlighted(false);
    notify(clicked ? TouchPhase::Ended : TouchPhase::Cancelled);
    // Copied first: a listener may replace itself.
    if (const auto callback = clickCallback_; clicked && callback) {
        callback(this);
    }
}

void Widget::notify(TouchPhase phase) {
    if (const auto callback = touchCallback_) {
        callback(this, phase);
    }
}

} // namespace engine
