#pragma once

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

#include <chrono>
#include <functional>
#include <ostream>

/// Drives the engine as time and a player would.
namespace test {

void step(int steps = 1);
void stepSeconds(float seconds);

/// Steps until the condition holds, for at most so much game time. For what the game does alone.
[[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float gameSeconds = 10);

/// Steps until the condition holds, giving other threads and processes time between steps, for at
/// most so much real time. For what crosses a thread or a socket.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::seconds realTime = std::chrono::seconds(60));

/// The frontmost node on stage, the overlay included, that is visible and matches; or null.
engine::Node* findNode(const std::function<bool(engine::Node&)>& matches);
engine::Node* findNode(std::string_view name);

template <class T>
T* findNode() {
    return static_cast<T*>(findNode([](engine::Node& node) { return dynamic_cast<T*>(&node); }));
}

engine::Vec2 centerOf(const engine::Node& node);

/// Each of these takes a step after every event.
void touch(engine::TouchPhase phase, engine::Vec2 location, int finger = 0);
void tapAt(engine::Vec2 location);
void tap(const engine::Node* node);
void tap(std::string_view nodeName);
void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
void pressKey(engine::Key key);
void releaseKey(engine::Key key);
void hitKey(engine::Key key);

} // namespace test

// So that a failed expectation shows numbers and not bytes.
namespace engine {
std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, Color4 color);
} // namespace engine
