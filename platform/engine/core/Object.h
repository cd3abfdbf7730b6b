#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that the engine counts references to. Main thread only.
///
/// A new object starts with one reference, which `make` hands to the autorelease pool: it lives to
/// the end of the step, and after that for as long as a parent node or a Handle holds it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() const { ++references_; }
    void release() const;
    /// Gives one reference to the pool, which releases it at the end of the step.
    void autorelease() const;
    unsigned getReferenceCount() const { return references_; }

    /// How many objects exist, to show leaks that stay reachable.
    static std::size_t getLiveCount();

protected:
    Object();

private:
    mutable unsigned references_ = 1;
};

/// Releases everything that was autoreleased. The stage calls it after each step.
void drainAutoreleasePool();

/// A new autoreleased object.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    auto* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

/// Two-phase creation: a new autoreleased object, or null when `initialize(object)` says false.
template <class T, class Initializer>
T* makeInitialized(Initializer initialize) {
    auto object = std::make_unique<T>();
    if (!initialize(*object)) {
        return nullptr;
    }
    object->autorelease();
    return object.release();
}

/// Two-phase creation through the object's `init()`.
template <class T>
T* makeInitialized() {
    return makeInitialized<T>([](T& object) { return object.init(); });
}

} // namespace engine
