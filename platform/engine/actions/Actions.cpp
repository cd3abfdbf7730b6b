/*
 * Builds the single-step actions, all but `call` as a `Tween`. Its begin function reads the node's
 * state at each start and returns the update that is then fed the progress, so a replayed action
 * sets out from where the node is at that time. Actions that can be undone also pass a function
 * that makes the opposite one; the others leave it out, and reversing them asserts. Moves and
 * jumps share `travel`, and rotations share `turn`.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine::action {
namespace {

using Run = Tween::Run;

constexpr float FullTurn = 360;

/// Keeps the function itself rather than a copy for each run, so what it captured dies with it.
class Call final : public TimedAction {
public:
    explicit Call(std::function<void()> function) : function_(std::move(function)) {}

    TimedAction* clone() const override { return make<Call>(function_); }
    // A call has no direction, so played backwards it is the same call.
    TimedAction* reverse() const override { return clone(); }

private:
    void update(float /*progress*/) override {
        if (function_) {
            function_();
        }
    }

    std::function<void()> function_;
};

// With no duration the update runs once. The reverse sets the opposite visibility, not the one the
// node had before.
TimedAction* setVisible(bool visible) {
    const auto begin = [visible](Node& node) {
        return Run{[&node, visible](float) { node.setVisible(visible); }};
    };
    return make<Tween>(0.0f, begin, [visible] { return setVisible(!visible); });
}

Run travel(Node& node, Vec2 offset, float height, int jumps) {
    return {[=, &node, from = node.getPosition(), last = node.getPosition()](float t) mutable {
        // Whatever else moved the node since the last update is taken into the starting point. If
        // another action added {5, 0}, this path shifts by {5, 0} instead of overwriting it.
        from += node.getPosition() - last;
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
        last = from + offset * t + Vec2{0, 4 * height * hop * (1 - hop)};
        node.setPosition(last);
    }};
}

Run turn(Node& node, float degrees) {
    return {[=, &node, from = node.getRotation()](float t) {
        // Whole turns are dropped, or an endless spinner would run out of precision.
        node.setRotation(std::fmod(from, FullTurn) + degrees * t);
    }};
}

// Rounds to the nearest value: halfway from 0 to 255 is 127.5, which gives 128. Progress stays
// within 0 to 1, so the result fits the byte.
std::uint8_t blend(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(float(from), float(to), t)));
}

} // namespace

TimedAction* delay(float seconds) {
    return make<Tween>(
        seconds, [](Node&) { return Run{[](float) {}}; }, [=] { return delay(seconds); });
}

TimedAction* call(std::function<void()> function) {
    return make<Call>(std::move(function));
}

TimedAction* show() {
    return setVisible(true);
}

TimedAction* hide() {
    return setVisible(false);
}

TimedAction* removeSelf() {
    return make<Tween>(0.0f,
                       [](Node& node) { return Run{[&node](float) { node.removeFromParent(); }}; });
}

TimedAction* moveBy(float seconds, Vec2 offset) {
    // With 0 jumps hop stays 0, which leaves a straight line.
    return jumpBy(seconds, offset, 0, 0);
}

TimedAction* moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

TimedAction* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return make<Tween>(
        seconds, [=](Node& node) { return travel(node, offset, height, jumps); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

TimedAction* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return make<Tween>(seconds, [=](Node& node) {
        // The offset is worked out when the action starts, not when it is made. Other moves made
        // meanwhile add to it, so the node then ends beside `position`.
        return travel(node, position - node.getPosition(), height, jumps);
    });
}

TimedAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

TimedAction* scaleTo(float seconds, float x, float y) {
    return make<Tween>(seconds, [=](Node& node) {
        return Run{[=, &node, from = Vec2{node.getScaleX(), node.getScaleY()}](float t) {
            node.setScale(std::lerp(from.x, x, t), std::lerp(from.y, y, t));
        }};
    });
}

TimedAction* rotateBy(float seconds, float degrees) {
    return make<Tween>(
        seconds, [=](Node& node) { return turn(node, degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

TimedAction* rotateTo(float seconds, float degrees) {
    return make<Tween>(seconds, [=](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees the difference is -340,
        // which becomes a turn of 20.
        return turn(node, std::remainder(degrees - node.getRotation(), FullTurn));
    });
}

TimedAction* fadeTo(float seconds, std::uint8_t opacity) {
    return make<Tween>(seconds, [=](Node& node) {
        return Run{[=, &node, from = node.getOpacity()](float t) {
            node.setOpacity(blend(from, opacity, t));
        }};
    });
}

TimedAction* fadeIn(float seconds) {
    // Starts from the opacity the node has, not from 0.
    return fadeTo(seconds, Opaque);
}

TimedAction* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

TimedAction* tintTo(float seconds, Color3 color) {
    return make<Tween>(seconds, [=](Node& node) {
        return Run{[=, &node, from = node.getColor()](float t) {
            node.setColor(
                {blend(from.r, color.r, t), blend(from.g, color.g, t), blend(from.b, color.b, t)});
        }};
    });
}

// Each blink hides the node for its first half and shows it for the second. At progress 1 the
// phase is back at 0, which hides it, so the stop function is needed to restore the visibility
// found at the start.
TimedAction* blink(float seconds, int blinks) {
    const auto begin = [blinks](Node& node) {
        return Run{[&node, blinks](float t) {
                       node.setVisible(std::fmod(t * static_cast<float>(blinks), 1.0f) > 0.5f);
                   },
                   [&node, wasVisible = node.isVisible()] { node.setVisible(wasVisible); }};
    };
    return make<Tween>(seconds, begin, [=] { return blink(seconds, blinks); });
}

} // namespace engine::action
