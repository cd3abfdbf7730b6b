/*
 * Moves the engine forward in fixed steps and feeds it touches and keys, each followed by a step
 * so that the game can react before the next one. Waiting comes in two forms: stepUntil counts
 * game time, while waitUntil watches a real clock. The lookups search the running scene and then
 * the overlay, and the taps build on them.
 */
#include "support/Driver.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

#include <thread>

namespace test {

using namespace engine;

namespace {

int stepsIn(float seconds) {
    // Rounds, since a product just below a whole number would lose a step if it were cut off.
    return static_cast<int>(std::lround(seconds * StepsPerSecond));
}

} // namespace

void step(int steps) {
    for (int taken = 0; taken < steps; ++taken) {
        stage().step();
    }
}

void stepSeconds(float seconds) {
    step(stepsIn(seconds));
}

bool stepUntil(const std::function<bool()>& condition, float gameSeconds) {
    // The condition is checked before each step and once more after the last, so a budget of no
    // steps still checks it once. The time must not be negative, as the countdown ends at exactly
    // zero.
    for (int left = stepsIn(gameSeconds); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        step();
    }
    return true;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds realTime) {
    constexpr std::chrono::microseconds Breather(200);
    // The steady clock is not moved by changes to the system's time. The deadline is only looked
    // at between steps, so a long step can overrun it.
    const auto deadline = std::chrono::steady_clock::now() + realTime;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(Breather);
        step();
    }
    return true;
}

Node* findNode(const std::function<bool(Node&)>& matches) {
    Node* frontmost = nullptr;
    const auto consider = [&](Node& node) {
        if (matches(node) && node.isVisibleInTree()) {
            // Later matches replace earlier ones, which takes the visiting order as back to front.
            frontmost = &node;
        }
    };
    if (Scene* scene = stage().getRunningScene()) {
        scene->forEachInTree(consider);
    }
    // Visited last, so that a match in the overlay wins over one in the scene.
    stage().getOverlay().forEachInTree(consider);
    return frontmost;
}

Node* findNode(std::string_view name) {
    return findNode([&](const Node& node) { return node.getName() == name; });
}

Vec2 centerOf(const Node& node) {
    return node.toWorldSpace(node.getContentSize().center());
}

void touch(TouchPhase phase, Vec2 location, int finger) {
    events().dispatchTouch(phase, finger, location);
    step();
}

void tapAt(Vec2 location) {
    touch(TouchPhase::Began, location);
    touch(TouchPhase::Ended, location);
}

void tap(const Node* node) {
    // A fatal assertion only leaves this function, so the calling test goes on with its next line.
    ASSERT_TRUE(node) << "There is nothing to tap";
    tapAt(centerOf(*node));
}

void tap(std::string_view nodeName) {
    // Adds the name to the failure message, which could not tell it from a null node.
    SCOPED_TRACE(nodeName);
    tap(findNode(nodeName));
}

void drag(Vec2 from, Vec2 to, int steps) {
    touch(TouchPhase::Began, from);
    for (int taken = 1; taken <= steps; ++taken) {
        // From (0, 0) to (100, 0) in 10 steps this moves to x = 10, 20 and so on up to 100. With
        // the press and the release that makes 12 game steps.
        touch(TouchPhase::Moved, from + (to - from) * float(taken) / float(steps));
    }
    touch(TouchPhase::Ended, to);
}

void pressKey(Key key) {
    events().dispatchKeyPressed(key);
    step();
}

void releaseKey(Key key) {
    events().dispatchKeyReleased(key);
    step();
}

void hitKey(Key key) {
    pressKey(key);
    releaseKey(key);
}

} // namespace test

namespace engine {

std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << format("(%g, %g)", point.x, point.y);
}

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << format("%g x %g", size.width, size.height);
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    // Reads like "640 x 960 at (0, 0)".
    return out << rect.size << " at " << rect.origin;
}

std::ostream& operator<<(std::ostream& out, Color4 color) {
    return out << format("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

} // namespace engine
