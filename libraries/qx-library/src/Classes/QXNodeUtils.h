#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>

namespace qx {

/// Calls the function on a node's ordinary children, and on theirs, before the node itself. It may
/// be a member function of Node, and may change the tree.
void doRecursively(engine::Node* node, const std::function<void(engine::Node*)>& function);

void pauseAll(engine::Node* node);
void resumeAll(engine::Node* node);

/// The rectangle, in the node's space, around its box and those of so many generations below it.
engine::Rect getCascadeContentSize(const engine::Node* node, unsigned depth);

/// Whether the node is on stage, and visible with all its ancestors.
bool isActuallyVisible(const engine::Node* node);

struct ListenerRemover {
    void operator()(engine::Listener* listener) const;
};

/// Owns a listener, and takes it from the event dispatcher when it dies.
using UniqueListener = std::unique_ptr<engine::Listener, ListenerRemover>;

UniqueListener make_unique_listener(engine::Listener* listener);

/// Listens for a custom event at a fixed priority for as long as the result lives.
[[nodiscard]] UniqueListener listenFor(std::string eventName, int priority,
                                       std::function<void()> callback);

} // namespace qx
