#pragma once

#include "engine/input/Events.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Receives events once it is added to the dispatcher. Make one with `make<TouchListener>()` and
/// fill in the callbacks that matter.
class Listener : public Object {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class EventDispatcher;

    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int priority_ = 0;
};

/// Is offered each new touch, and follows those that it claims.
class TouchListener : public Listener {
public:
    using Callback = std::function<void(Touch& touch, Event& event)>;

    /// Claims the touch by returning true.
    std::function<bool(Touch& touch, Event& event)> onBegan;
    Callback onMoved;
    Callback onEnded;
    /// Also called when the listener was paused or disabled before its touch ended.
    Callback onCancelled;

    /// Whether a claimed touch is kept from all later listeners.
    bool swallows = false;
};

/// Sees every touch that no TouchListener swallowed.
class MultiTouchListener : public Listener {
public:
    using Callback = std::function<void(const std::vector<Touch*>& touches, Event& event)>;

    Callback onBegan;
    Callback onMoved;
    Callback onEnded;
    Callback onCancelled;
};

class KeyListener : public Listener {
public:
    using Callback = std::function<void(Key key, Event& event)>;

    Callback onPressed;
    Callback onReleased;
};

class CustomListener : public Listener {
public:
    using Callback = std::function<void(CustomEvent& event)>;

    CustomListener(std::string eventName, Callback onEvent)
        : eventName(std::move(eventName)), onEvent(std::move(onEvent)) {}

    const std::string eventName;
    const Callback onEvent;
};

} // namespace engine
