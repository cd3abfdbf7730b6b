/*
 * Listens for the back key while the component sits on a node, and runs the callback when the key
 * is released. onAdd() creates the listener and onRemove() drops it, so the two must alternate, as
 * the asserts check.
 */
#include "QXBackButtonComponent.h"

#include "engine/core/Assert.h"
#include "engine/input/EventDispatcher.h"

namespace qx {

BackButtonComponent* BackButtonComponent::create(Callback callback) {
    return engine::makeInitialized<BackButtonComponent>(
        [&](auto& component) { return component.initWithCallback(std::move(callback)); });
}

bool BackButtonComponent::initWithCallback(Callback callback) {
    if (!Component::init()) {
        return false;
    }
    callback_ = std::move(callback);
    return true;
}

void BackButtonComponent::onAdd() {
    ENGINE_ASSERT(!listener_);
    auto* listener = engine::make<engine::KeyListener>();
    // The listener keeps a bare pointer to this component, so it must not outlive it.
    listener->onReleased = std::bind_front(&BackButtonComponent::onKeyReleased, this);
    engine::events().addListener(listener, getOwner());
    listener_ = make_unique_listener(listener);
}

void BackButtonComponent::onRemove() {
    ENGINE_ASSERT(listener_);
    listener_.reset();
}

void BackButtonComponent::onKeyReleased(engine::Key key, engine::Event& event) {
    // With the owner off the stage, the event is left alone and its propagation is not stopped.
    if (key == engine::Key::Back && getOwner()->isOnStage()) {
        // The callback may remove this component from its owner.
        const engine::Handle<Component> self = this;
        callback_();
        event.stopPropagation();
    }
}

} // namespace qx
