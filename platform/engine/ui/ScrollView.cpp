#include "engine/ui/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// A finger that has moved this many points along the view drags it, and presses nothing.
constexpr float DragDistance = 6;
/// How much of the finger's speed over the last step goes into the speed of a flick.
constexpr float VelocitySmoothing = 0.4f;
constexpr float MinFlickSpeed = 40;
constexpr float MaxFlickSpeed = 3000;
/// A touch that stops content moving faster than this presses nothing.
constexpr float CatchSpeed = 150;
constexpr float FlickSeconds = 1.1f;
constexpr float SpringSeconds = 0.35f;
/// However far the finger goes, the content stays within this many points of its end.
constexpr float MaxOverscroll = 110;

/// A decelerating glide covers 1 - (1 - t)^n of its way, and so starts at n times its mean speed.
constexpr float Deceleration = 4;

constexpr Color4 ScrollBarColor{60, 40, 30, 130};
constexpr float ScrollBarWidth = 3;
constexpr float MinScrollBarLength = 16;
constexpr float ScrollBarLingerSeconds = 0.4f;
constexpr float ScrollBarFadeSeconds = 0.3f;

} // namespace

bool ScrollView::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void ScrollView::onEnter() {
    // Children that came from a layout file have no place yet.
    layOut();
    schedule("scroll", Scheduler::EveryFrame, [this](float dt) { step(dt); });
    Widget::onEnter();
}

void ScrollView::createRenderers() {
    content_ = Node::create();
    content_->setCascadeColor(true);
    content_->setCascadeOpacity(true);
    addProtectedChild(content_);

    scrollBar_ = ColorLayer::create(ScrollBarColor, {});
    addProtectedChild(scrollBar_);
}

void ScrollView::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!clips_ || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    renderer.clipToRect(parentToWorld.applyToRect(getBoundingBox()),
                        [&] { Widget::visit(renderer, parentToWorld); });
}

bool ScrollView::clipsAt(Vec2 worldPoint) const {
    return clips_ && !hitTest(worldPoint);
}

// Geometry. The origin of the content is its start: the middle of its top or left edge.

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    layOut();
}

void ScrollView::onSizeChanged() {
    // So that percentages of the children refer to the view.
    content_->setContentSize(getContentSize());
    layOut();
}

Vec2 ScrollView::getContentPoint(float distance) const {
    return direction_ == Direction::Vertical ? Vec2{0, -distance} : Vec2{distance, 0};
}

float ScrollView::getLengthOf(Size size) const {
    return direction_ == Direction::Vertical ? size.height : size.width;
}

void ScrollView::setRange(Range range) {
    range_ = range;
    if (glide_) {
        glide_->to = clampToRange(glide_->to);
    } else if (!grip_) {
        offset_ = clampToRange(offset_);
    }
    placeContent();
}

float ScrollView::clampToRange(float offset) const {
    return std::clamp(offset, range_.start, range_.end);
}

void ScrollView::placeContent() {
    const Vec2 start = direction_ == Direction::Vertical ? anchor::Top : anchor::Left;
    content_->setPosition(getContentSize().at(start) - getContentPoint(offset_));
}

void ScrollView::setOffset(float offset) {
    if (std::exchange(offset_, offset) != offset) {
        placeContent();
        showScrollBar();
        notifyScroll(ScrollEvent::Scrolled);
    }
}

void ScrollView::notifyScroll(ScrollEvent event) {
    // Copied first: the listener may replace itself.
    if (const auto callback = scrollCallback_) {
        callback(event);
    }
}

// The scroll bar

void ScrollView::setScrollBarEnabled(bool enabled) {
    scrollBar_->setVisible(enabled);
}

void ScrollView::showScrollBar() {
    const float travel = range_.end - range_.start;
    if (!scrollBar_->isVisible() || travel <= 0) {
        return;
    }
    const Size size = getContentSize();
    const float track = getLengthOf(size);
    const float length = std::max(MinScrollBarLength, track * track / (track + travel));
    const float place = (track - length) * (clampToRange(offset_) - range_.start) / travel;
    const Rect bar = direction_ == Direction::Vertical
                         ? Rect(size.width - ScrollBarWidth, size.height - place - length,
                                ScrollBarWidth, length)
                         : Rect(place, 0, length, ScrollBarWidth);
    scrollBar_->setPosition(bar.origin);
    scrollBar_->setContentSize(bar.size);
    scrollBar_->setOpacity(ScrollBarColor.a);
    scrollBar_->stopAllActions();
    scrollBar_->runAction(action::sequence(
        {action::delay(ScrollBarLingerSeconds), action::fadeOut(ScrollBarFadeSeconds)}));
}

// Gliding

void ScrollView::jumpTo(float offset) {
    glide_.reset();
    grip_.reset();
    setOffset(clampToRange(offset));
}

void ScrollView::scrollTo(float offset, float seconds, Pace pace) {
    startGlide({offset_, clampToRange(offset), seconds, pace});
}

void ScrollView::scrollToStart(float seconds, Pace pace) {
    scrollTo(range_.start, seconds, pace);
}

void ScrollView::scrollToEnd(float seconds, Pace pace) {
    scrollTo(range_.end, seconds, pace);
}

void ScrollView::startGlide(const Glide& glide) {
    grip_.reset();
    glide_ = glide;
}

void ScrollView::settle(float velocity) {
    if (offset_ != clampToRange(offset_)) {
        scrollTo(offset_, SpringSeconds);
    } else if (hasInertia_ && std::abs(velocity) >= MinFlickSpeed) {
        // A flick that runs into an end keeps its first speed, and so is over sooner.
        const float reach = offset_ + velocity * FlickSeconds / Deceleration;
        const float end = clampToRange(reach);
        const float to = end + resist((reach - end) / Deceleration);
        startGlide({offset_, to, (to - offset_) * Deceleration / velocity});
    }
}

void ScrollView::step(float dt) {
    if (grip_) {
        const float speed = (offset_ - std::exchange(grip_->previousOffset, offset_)) / dt;
        grip_->velocity = std::lerp(grip_->velocity, speed, VelocitySmoothing);
    } else if (glide_) {
        stepGlide(dt);
    }
}

void ScrollView::stepGlide(float dt) {
    glide_->elapsed += dt;
    const Glide glide = *glide_;
    // Half a step of slack, since the sum of the steps is never quite exact.
    if (glide.elapsed + dt / 2 < glide.seconds) {
        const float time = glide.elapsed / glide.seconds;
        const float way = glide.pace == Pace::Steady ? time : 1 - std::pow(1 - time, Deceleration);
        setOffset(std::lerp(glide.from, glide.to, way));
        return;
    }
    glide_.reset();
    setOffset(glide.to);
    if (offset_ != clampToRange(offset_)) {
        scrollTo(offset_, SpringSeconds);
    } else if (!glide_) {
        notifyScroll(ScrollEvent::AutoScrollEnded);
    }
}

// Dragging

bool ScrollView::interceptTouch(TouchPhase phase, Touch& touch) {
    if (phase == TouchPhase::Began && !grip_ && isTouchEnabled()) {
        grab(touch);
    }
    if (!grip_ || grip_->touch != &touch) {
        return false;
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        return letGo();
    }
    drag();
    // A listener that sends the content somewhere ends the grip.
    return !grip_ || grip_->dragging;
}

float ScrollView::getFingerPlace(Vec2 worldPoint) const {
    return -toNodeSpace(worldPoint).dot(getContentPoint(1));
}

void ScrollView::grab(Touch& touch) {
    const bool catches = glide_ && glide_->getSpeed() > CatchSpeed;
    glide_.reset();
    grip_ = Grip{.touch = &touch, .previousOffset = offset_};
    if (catches) {
        startDragging();
    }
}

void ScrollView::startDragging() {
    // Content that is caught beyond an end stays under the finger, so the resistance is undone.
    const float end = clampToRange(offset_);
    const float beyond = offset_ - end;
    const float pull = beyond * MaxOverscroll / std::max(MaxOverscroll - std::abs(beyond), 1.0f);
    grip_->base = end + pull - getFingerPlace(grip_->touch->getLocation());
    grip_->dragging = true;
}

void ScrollView::drag() {
    const Touch& touch = *grip_->touch;
    const float place = getFingerPlace(touch.getLocation());
    if (!grip_->dragging) {
        const float moved = place - getFingerPlace(touch.getStartLocation());
        if (std::abs(moved) < DragDistance) {
            return;
        }
        startDragging();
        grip_->base += moved - std::copysign(DragDistance, moved);
    }
    const float wanted = grip_->base + place;
    const float end = clampToRange(wanted);
    setOffset(end + resist(wanted - end));
}

bool ScrollView::letGo() {
    const Grip grip = *std::exchange(grip_, std::nullopt);
    settle(std::clamp(grip.velocity, -MaxFlickSpeed, MaxFlickSpeed));
    return grip.dragging;
}

/// How far beyond its end the content goes for a pull of so many points.
float ScrollView::resist(float pull) const {
    return bounces_ ? pull * MaxOverscroll / (std::abs(pull) + MaxOverscroll) : 0;
}

float ScrollView::Glide::getSpeed() const {
    if (elapsed >= seconds) {
        return 0;
    }
    const float mean = std::abs(to - from) / seconds;
    return pace == Pace::Steady
               ? mean
               : mean * Deceleration * std::pow(1 - elapsed / seconds, Deceleration - 1);
}

} // namespace engine
