/*
 * Keeps the registered listeners and brings touch, key and custom events to them. The deliver
 * method takes a sorted snapshot of the listeners that can hear from inOrder and calls them until
 * one stops the event. Touches also carry state: beginTouch records which listeners claimed a
 * finger, and continueTouch follows that record, not the sorted list, until the finger lifts or is
 * cancelled. Multi-touch listeners hear only fingers that nobody swallowed.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/core/Assert.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

bool acceptsInput() {
    return !stage().isFading() && !stage().isScenePending() && !stage().isFrameLoopStopped();
}

// Began must be handled by the caller, since it would fall into the default and pick onCancelled.
template <class Kind>
typename Kind::Callback callbackAfterBegin(const Kind& listener, TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Moved:
        return listener.onMoved;
    case TouchPhase::Ended:
        return listener.onEnded;
    default:
        return listener.onCancelled;
    }
}

} // namespace

void EventDispatcher::addListener(Listener* listener, Node* node) {
    if (ENGINE_ASSERT(node)) {
        // Marks the node for inOrder, which gives a depth only to nodes with this flag.
        node->hasListeners_ = true;
        add(listener, node, 0);
    }
}

void EventDispatcher::addListenerWithPriority(Listener* listener, int priority) {
    add(listener, nullptr, priority);
}

void EventDispatcher::add(Listener* listener, Node* node, int priority) {
    // A listener has room for one node and one priority, so it must be removed before it can be
    // added again.
    if (ENGINE_ASSERT(listener && !listener->registered_)) {
        listener->registered_ = true;
        listener->node_ = node;
        listener->priority_ = priority;
        listeners_.emplace_back(listener);
    }
}

void EventDispatcher::removeListener(Listener* listener) {
    // The list may hold the last reference, and the listener is still written to after the erase.
    const Handle<Listener> kept = listener;
    if (std::erase(listeners_, kept) > 0) {
        listener->registered_ = false;
        listener->node_ = nullptr;
    }
}

void EventDispatcher::removeListenersOf(const Node* node) {
    // Collected first, because removeListener erases from the list that is being searched.
    std::vector<Handle<Listener>> owned;
    std::ranges::copy_if(listeners_, std::back_inserter(owned),
                         [&](const auto& listener) { return listener->node_ == node; });
    for (const auto& listener : owned) {
        removeListener(listener);
    }
}

bool EventDispatcher::hears(const Listener& listener) {
    return listener.registered_ && listener.enabled_ &&
           (!listener.node_ || listener.node_->isAwake());
}

template <class Kind>
std::vector<Handle<Kind>> EventDispatcher::inOrder() const {
    std::vector<Handle<Kind>> ordered;
    std::unordered_map<const Node*, int> depths;
    for (const auto& listener : listeners_) {
        if (auto* ofKind = dynamic_cast<Kind*>(listener.get()); ofKind && hears(*listener)) {
            ordered.emplace_back(ofKind);
            // Listeners with a fixed priority share the null node, whose depth stays zero. So does
            // that of a node in neither tree walked below.
            depths[listener->node_] = 0;
        }
    }
    if (ordered.size() < 2) {
        return ordered;
    }

    // What is drawn later lies in front, and gets a smaller depth. No node has depth zero, so
    // fixed priority zero comes after them all.
    int depth = 0;
    const auto measure = [&](const Node& node) {
        if (node.hasListeners_) {
            depths[&node] = --depth;
        }
    };
    // The overlay is walked after the scene, so it counts as in front. If the scene visits A and B
    // and the overlay C, they get -1, -2 and -3, and C is called first.
    if (Scene* scene = stage().getRunningScene()) {
        scene->forEachInTree(measure);
    }
    stage().getOverlay().forEachInTree(measure);

    // Priority decides first and depth second: -5, then node listeners at (0, -3) and (0, -1),
    // then fixed 0, then 10. Equal pairs keep the order in which they were added.
    std::ranges::stable_sort(ordered, {}, [&](const Listener* listener) {
        return std::pair(listener->priority_, depths[listener->node_]);
    });
    return ordered;
}

template <class Kind, class Function>
void EventDispatcher::deliver(Event& event, Function function) {
    // The loop runs over a copy that holds its own references, so callbacks may change the list. A
    // listener added meanwhile waits for the next event.
    for (const auto& listener : inOrder<Kind>()) {
        // Asked again: an earlier listener may have removed or paused this one.
        if (!event.isStopped() && hears(*listener)) {
            // Keeps the node alive through the call, in which it may be taken out of the scene.
            const Handle<Node> node = listener->node_;
            function(*listener);
        }
    }
}

void EventDispatcher::dispatchCustomEvent(std::string_view name, const void* payload) {
    // Most events, such as the one after every frame, have nobody listening.
    const bool wanted = std::ranges::any_of(listeners_, [&](const Listener* listener) {
        const auto* custom = dynamic_cast<const CustomListener*>(listener);
        return custom && custom->eventName == name;
    });
    if (!wanted) {
        return;
    }
    CustomEvent event(payload);
    // The snapshot holds custom listeners of every name, so each one is checked again.
    deliver<CustomListener>(event, [&](const CustomListener& listener) {
        if (listener.eventName == name) {
            listener.onEvent(event);
        }
    });
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    if (!acceptsInput()) {
        cancelTouches();
        return;
    }
    if (const auto found = fingers_.find(id); found != fingers_.end()) {
        // Copied, and erased before any callback if the touch is ending, so that a callback which
        // calls cancelTouches can neither invalidate this finger nor end it a second time.
        const Finger finger = found->second;
        if (phase != TouchPhase::Moved) {
            fingers_.erase(found);
        }
        finger.touch->moveTo(location);
        // A finger that comes down twice has lost its lift somewhere.
        continueTouch(phase == TouchPhase::Began ? TouchPhase::Cancelled : phase, finger);
    }
    if (phase == TouchPhase::Began) {
        beginTouch(id, location);
    }
}

void EventDispatcher::beginTouch(int id, Vec2 location) {
    Finger finger{make<Touch>(location), {}};
    Event event;
    deliver<TouchListener>(event, [&](TouchListener& listener) {
        // Each callback is copied before its call, in which it may replace itself.
        if (const auto onBegan = listener.onBegan; onBegan && onBegan(*finger.touch, event)) {
            finger.claims.emplace_back(&listener);
            // Without swallowing, the search goes on, so several listeners can claim the same
            // finger.
            if (listener.swallows) {
                event.stopPropagation();
            }
        }
    });
    // Remembered for the finger's whole life: multi-touch listeners that missed its start also
    // miss its moves and its end.
    finger.swallowed = event.isStopped();
    fingers_[id] = finger;
    // Needs no test for swallowing, since deliver calls nobody once the event is stopped.
    deliverUnswallowed(TouchPhase::Began, *finger.touch, event);
}

void EventDispatcher::continueTouch(TouchPhase phase, const Finger& finger) {
    Event event;
    for (const auto& listener : finger.claims) {
        // A claimant whose node fell asleep or which was disabled misses the moves, but is told of
        // the end as a cancellation, even if the finger was lifted normally. One that was removed
        // hears nothing more.
        const bool heard = hears(*listener);
        if (!listener->registered_ || (!heard && phase == TouchPhase::Moved)) {
            continue;
        }
        const Handle<Node> node = listener->node_;
        if (const auto call =
                callbackAfterBegin(*listener, heard ? phase : TouchPhase::Cancelled)) {
            call(*finger.touch, event);
        }
    }
    if (!finger.swallowed) {
        deliverUnswallowed(phase, *finger.touch, event);
    }
}

void EventDispatcher::deliverUnswallowed(TouchPhase phase, Touch& touch, Event& event) {
    deliver<MultiTouchListener>(event, [&](const MultiTouchListener& listener) {
        if (const auto call = phase == TouchPhase::Began ? listener.onBegan
                                                         : callbackAfterBegin(listener, phase)) {
            // Fingers are reported one at a time, so the list has a single touch.
            call({&touch}, event);
        }
    });
}

void EventDispatcher::cancelTouches() {
    // The map is emptied before the first callback, so a nested call finds nothing left to cancel.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) {
        continueTouch(TouchPhase::Cancelled, finger);
    }
}

void EventDispatcher::dispatchKeyPressed(Key key) {
    dispatchKey(&KeyListener::onPressed, key);
}

void EventDispatcher::dispatchKeyReleased(Key key) {
    dispatchKey(&KeyListener::onReleased, key);
}

// The member pointer selects onPressed or onReleased, so both share one path. Unlike fingers, keys
// leave no record, and a release that comes while input is refused is dropped.
void EventDispatcher::dispatchKey(KeyListener::Callback KeyListener::*callback, Key key) {
    if (!acceptsInput()) {
        return;
    }
    Event event;
    deliver<KeyListener>(event, [&](const KeyListener& listener) {
        if (const auto call = listener.*callback) {
            call(key, event);
        }
    });
}

EventDispatcher& events() {
    return immortal<EventDispatcher>();
}

} // namespace engine
