/*
 * Listens to touches and keys and keeps two pieces of state: the steering, which callers poll, and
 * the recent taps, from which double taps are made. A touch that begins is stored as a tap, or
 * attacks if it lands near one; once it moves it may take over the steering, until it ends. A
 * scheduled update drops taps that have grown too old. Jumps and attacks go straight to the
 * callbacks, which may be unset.
 */
#include "common/Controller.h"

#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <limits>

namespace vorlisk {
namespace {

using engine::events;
using engine::Key;
using engine::Touch;
using engine::Vec2;

constexpr float TapSeconds = 0.3f;
constexpr float TapDistance = 30;
// These two are points of movement in one event.
constexpr float JumpFlick = 5;
constexpr float SwipeThreshold = 1;

/// After the nodes, so that a touch which a button or a dialog takes never steers.
constexpr int ListenerPriority = 1;
constexpr const char* UpdateKey = "__update";

void callIfSet(const Controller::Callback& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

Controller::~Controller() {
    if (initialized_) {
        deinitialize();
    }
}

void Controller::initialize() {
    if (!ENGINE_ASSERT(!initialized_)) {
        // Otherwise the first listeners would outlive the controller.
        deinitialize();
    }
    touchListener_ = engine::make<engine::MultiTouchListener>();
    touchListener_->onBegan = [this](const Touches& touches, auto&) { onTouchesBegan(touches); };
    touchListener_->onMoved = [this](const Touches& touches, auto&) { onTouchesMoved(touches); };
    touchListener_->onEnded = [this](const Touches& touches, auto&) { onTouchesEnded(touches); };
    // A cancelled touch must give up the steering too, or no other touch could take it.
    touchListener_->onCancelled = touchListener_->onEnded;
    events().addListenerWithPriority(touchListener_, ListenerPriority);

    keyListener_ = engine::make<engine::KeyListener>();
    keyListener_->onPressed = [this](Key key, auto&) { onKeyPressed(key); };
    keyListener_->onReleased = [this](Key key, auto&) { onKeyReleased(key); };
    events().addListenerWithPriority(keyListener_, ListenerPriority);

    initialized_ = true;
    engine::scheduler().schedule(this, UpdateKey, engine::StepSeconds,
                                 [this](float dt) { update(dt); });
}

void Controller::deinitialize() {
    if (!ENGINE_ASSERT(initialized_)) {
        return;
    }
    // The listeners and the scheduled update hold this, so all three must go before the object
    // does.
    events().removeListener(touchListener_);
    events().removeListener(keyListener_);
    engine::scheduler().unschedule(this, UpdateKey);
    initialized_ = false;
}

void Controller::setEnabled(bool enabled) {
    if (ENGINE_ASSERT(initialized_)) {
        // The steering and the pending taps stay as they are; reset() clears them.
        touchListener_->setEnabled(enabled);
        keyListener_->setEnabled(enabled);
    }
}

void Controller::reset() {
    steering_ = {};
    pendingTaps_.clear();
}

void Controller::update(float dt) {
    elapsed_ += dt;
    std::erase_if(pendingTaps_, [&](const Tap& tap) { return elapsed_ - tap.time >= TapSeconds; });
}

// Touches

void Controller::onTouchesBegan(const Touches& touches) {
    // The whole event is tested before any of its touches is stored, so two fingers that land in
    // the same event don't pair up. Clearing the taps after an attack makes a third quick tap the
    // start of a new pair.
    if (std::ranges::any_of(touches, [&](const Touch* touch) { return isSecondTap(touch); })) {
        callIfSet(attackCallback_);
        pendingTaps_.clear();
        return;
    }
    for (Touch* touch : touches) {
        forgetTap(touch);
        pendingTaps_.push_back({touch, elapsed_});
    }
}

void Controller::onTouchesMoved(const Touches& touches) {
    for (const Touch* touch : touches) {
        const Vec2 travel = touch->getLocation() - touch->getStartLocation();
        if (travel.dot(travel) < std::numeric_limits<float>::epsilon()) {
            continue;
        }
        // A touch this far from its start is a drag and no longer counts as a first tap: 20 points
        // across and 25 up make about 32.
        if (travel.length() > TapDistance) {
            forgetTap(touch);
        }
        registerMovementTouch(touch);
    }
}

void Controller::onTouchesEnded(const Touches& touches) {
    for (const Touch* touch : touches) {
        deregisterMovementTouch(touch);
    }
}

bool Controller::isSecondTap(const Touch* touch) const {
    return std::ranges::any_of(pendingTaps_, [&](const Tap& first) {
        return first.touch->getLocation().distanceTo(touch->getLocation()) < TapDistance;
    });
}

void Controller::forgetTap(const Touch* touch) {
    std::erase_if(pendingTaps_, [&](const Tap& tap) { return tap.touch == touch; });
}

bool Controller::isSteeredByAnother(const Touch* touch) const {
    // With no steering touch there is no other, so any touch may register or deregister.
    return steering_.touch && steering_.touch != touch;
}

bool Controller::registerMovementTouch(const Touch* touch) {
    if (isSteeredByAnother(touch)) {
        return false;
    }
    steering_.touch = touch;
    steering_.destination = touch->getLocation().x;

    // A movement below the threshold keeps the last direction, so a slow drag doesn't lose its
    // swipe. One event can do both things: a delta of (-3, 6) swipes left and jumps.
    const Vec2 movement = touch->getDelta();
    if (movement.x >= SwipeThreshold) {
        steering_.swipe = Swipe::Right;
    } else if (movement.x <= -SwipeThreshold) {
        steering_.swipe = Swipe::Left;
    }
    if (movement.y >= JumpFlick) {
        callIfSet(jumpCallback_);
    }
    return true;
}

bool Controller::deregisterMovementTouch(const Touch* touch) {
    if (isSteeredByAnother(touch)) {
        return false;
    }
    steering_ = {};
    return true;
}

// Keys

void Controller::onKeyPressed(Key key) {
    switch (key) {
    case Key::Left:
        // The arrows steer to the window's edges, x 0 and the window's width.
        steering_.destination = 0;
        steering_.swipe = Swipe::Left;
        break;
    case Key::Right:
        steering_.destination = engine::stage().getWindowSize().width;
        steering_.swipe = Swipe::Right;
        break;
    case Key::Up:
        callIfSet(jumpCallback_);
        break;
    case Key::A:
        callIfSet(attackCallback_);
        break;
    default:
        break;
    }
}

void Controller::onKeyReleased(Key key) {
    if (key == Key::Left || key == Key::Right) {
        // Only the swipe ends; the destination stays, whereas the end of a steering touch clears
        // both.
        steering_.swipe = Swipe::None;
    }
}

} // namespace vorlisk
