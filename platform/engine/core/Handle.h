#pragma once

#include "engine/core/Object.h"

#include <concepts>

namespace engine {

/// A retaining pointer to an Object. It converts to and from a raw pointer, since the count lives
/// in the object itself.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object) {
        if (object_) {
            object_->retain();
        }
    }
    Handle(const Handle& other) : Handle(other.object_) {}
    Handle(Handle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
        : Handle(other.get()) {}

    ~Handle() {
        if (object_) {
            object_->release();
        }
    }

    // By value: the old object is released only when this handle already holds the new one.
    Handle& operator=(Handle other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

} // namespace engine
