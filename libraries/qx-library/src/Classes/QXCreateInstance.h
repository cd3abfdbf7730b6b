#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <functional>
#include <memory>
#include <new>

namespace qx {

/// Two-phase creation: a new autoreleased T, or null when it can't be allocated or when
/// `initialize(instance)` says false.
template <class T, std::predicate<T*> Initializer>
T* createInstance(Initializer initialize) {
    std::unique_ptr<T> instance(new (std::nothrow) T());
    if (!instance || !std::invoke(initialize, instance.get())) {
        return nullptr;
    }
    instance->autorelease();
    return instance.release();
}

/// Through a member initialiser: `createInstance<Shaker>(&Shaker::initWithDuration, 0.5f)`.
template <class T, class Owner, class... Parameters, class... Arguments>
T* createInstance(bool (Owner::*initialize)(Parameters...), Arguments&&... arguments) {
    return createInstance<T>([&](T* instance) {
        return (instance->*initialize)(std::forward<Arguments>(arguments)...);
    });
}

/// Through `init()`.
template <class T>
T* createInstance() {
    return createInstance<T>([](T* instance) { return instance->init(); });
}

} // namespace qx
