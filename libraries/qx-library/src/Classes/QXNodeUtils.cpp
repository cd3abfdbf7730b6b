/*
 * Helpers that walk a node's tree, and owning pointers for event listeners. The recursive walk
 * calls its function on the children before their parent. make_unique_listener takes a reference
 * of its own, and ListenerRemover gives one back after taking the listener out of the dispatcher.
 */
#include "QXNodeUtils.h"

#include "engine/input/EventDispatcher.h"

namespace qx {

using engine::Node;

void doRecursively(Node* node, const std::function<void(Node*)>& function) {
    // Copied first: the function may add or remove children.
    for (const auto& child : Node::Children(node->getChildren())) {
        doRecursively(child, function);
    }
    function(node);
}

void pauseAll(Node* node) {
    doRecursively(node, &Node::pause);
}

void resumeAll(Node* node) {
    doRecursively(node, &Node::resume);
}

engine::Rect getCascadeContentSize(const Node* node, unsigned depth) {
    engine::Rect bounds{{}, node->getContentSize()};
    if (depth > 0) {
        for (const auto& child : node->getChildren()) {
            const engine::Rect childBounds = getCascadeContentSize(child, depth - 1);
            // The child's bounds are in its own space and must be moved into this node's before
            // the union. A 10 by 10 child shifted 5 to the right in a 10 by 10 node gives 15 by
            // 10.
            bounds = bounds.united(child->getTransformToParent().applyToRect(childBounds));
        }
    }
    return bounds;
}

bool isActuallyVisible(const Node* node) {
    return node && node->isOnStage() && node->isVisibleInTree();
}

void ListenerRemover::operator()(engine::Listener* listener) const {
    engine::events().removeListener(listener);
    listener->release();
}

UniqueListener make_unique_listener(engine::Listener* listener) {
    if (listener) {
        // Pairs with the release in ListenerRemover; null gets no reference.
        listener->retain();
    }
    return UniqueListener(listener);
}

UniqueListener listenFor(std::string eventName, int priority, std::function<void()> callback) {
    auto* listener = engine::make<engine::CustomListener>(
        std::move(eventName),
        [callback = std::move(callback)](engine::CustomEvent&) { callback(); });
    engine::events().addListenerWithPriority(listener, priority);
    return make_unique_listener(listener);
}

} // namespace qx
