#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

enum class Key { Back = 6, Left = 26, Right = 27, Up = 28, Down = 29, A = 124 };

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, from when it comes down until it lifts. Locations are in world points.
class Touch : public Object {
public:
    explicit Touch(Vec2 location) : start_(location), previous_(location), location_(location) {}

    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    /// The movement since the previous event.
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) { previous_ = std::exchange(location_, location); }

private:
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

/// An event on its way through the listeners.
class Event {
public:
    /// Keeps the event from the listeners that have not seen it yet.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// An event known by name. Its payload is valid only during the dispatch.
class CustomEvent : public Event {
public:
    explicit CustomEvent(const void* payload) : payload_(payload) {}

    /// The payload as the type that the event's name stands for, or null when there is none.
    template <class Payload>
    const Payload* getPayload() const {
        return static_cast<const Payload*>(payload_);
    }

private:
    const void* payload_;
};

} // namespace engine
