#pragma once

#include "engine/core/Handle.h"
#include "engine/input/Listeners.h"

#include <map>

namespace engine {

/// Hands touches, keys and custom events to their listeners, in this order: negative fixed
/// priorities, then the listeners of nodes from the front of the picture to the back, then the
/// other fixed priorities. A listener may add and remove any listener while it is called.
class EventDispatcher {
public:
    /// The listener hears only while the node is awake, and is removed when the node dies.
    void addListener(Listener* listener, Node* node);
    void addListenerWithPriority(Listener* listener, int priority);
    void removeListener(Listener* listener);
    void removeListenersOf(const Node* node);

    void dispatchCustomEvent(std::string_view name, const void* payload = nullptr);

    /// Input from the host. It is ignored while the scene changes or the frame loop is stopped.
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    void dispatchKeyPressed(Key key);
    void dispatchKeyReleased(Key key);
    /// Ends every touch in progress as cancelled.
    void cancelTouches();

private:
    struct Finger {
        Handle<Touch> touch;
        std::vector<Handle<TouchListener>> claims;
        bool swallowed = false;
    };

    static bool hears(const Listener& listener);
    void add(Listener* listener, Node* node, int priority);
    template <class Kind>
    std::vector<Handle<Kind>> inOrder() const;
    template <class Kind, class Function>
    void deliver(Event& event, Function function);

    void beginTouch(int id, Vec2 location);
    void continueTouch(TouchPhase phase, const Finger& finger);
    void deliverUnswallowed(TouchPhase phase, Touch& touch, Event& event);
    void dispatchKey(KeyListener::Callback KeyListener::*callback, Key key);

    std::vector<Handle<Listener>> listeners_;
    std::map<int, Finger> fingers_;
};

EventDispatcher& events();

} // namespace engine
