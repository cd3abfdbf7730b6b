#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <initializer_list>

/// The ready-made actions, each new and autoreleased. They read like the animation they make:
///
///     star->runAction(forever(sequence({easeOut(moveBy(0.5f, {0, 10})), delay(1), ...})));
///
/// An action "by" an amount can be reversed; an action "to" a value can't.
namespace engine::action {

// Composition

/// Steps without a duration all run in the step that reaches them, even when one removes the node.
TimedAction* sequence(std::initializer_list<TimedAction*> steps);
TimedAction* parallel(std::initializer_list<TimedAction*> parts);
Action* forever(TimedAction* action);
/// Plays the action on another node, which it retains.
TimedAction* targeted(Node* target, TimedAction* action);

/// Sine easings.
TimedAction* easeIn(TimedAction* action);
TimedAction* easeOut(TimedAction* action);
TimedAction* easeInOut(TimedAction* action);

// Steps

TimedAction* delay(float seconds);
TimedAction* call(std::function<void()> function);
TimedAction* show();
TimedAction* hide();
TimedAction* removeSelf();

// Changes over time

/// Moves add up: with each other, and with anything else that moves the node meanwhile.
TimedAction* moveBy(float seconds, Vec2 offset);
TimedAction* moveTo(float seconds, Vec2 position);
/// Moves in so many parabolic hops of the given height.
TimedAction* jumpBy(float seconds, Vec2 offset, float height, int jumps);
TimedAction* jumpTo(float seconds, Vec2 position, float height, int jumps);

TimedAction* scaleTo(float seconds, float scale);
TimedAction* scaleTo(float seconds, float x, float y);
TimedAction* rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
TimedAction* rotateTo(float seconds, float degrees);

TimedAction* fadeTo(float seconds, std::uint8_t opacity);
TimedAction* fadeIn(float seconds);
TimedAction* fadeOut(float seconds);
TimedAction* tintTo(float seconds, Color3 color);
/// Leaves the node as visible as it found it, also when interrupted.
TimedAction* blink(float seconds, int blinks);

} // namespace engine::action
