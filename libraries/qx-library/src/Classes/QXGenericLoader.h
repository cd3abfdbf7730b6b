#pragma once

#include "QXCreateInstance.h"
#include "engine/layout/NodeLoader.h"

namespace qx {

/// What the static `loader()` of every loader does: a new autoreleased loader, or null.
template <class Loader>
Loader* createLoader() {
    return createInstance<Loader>([](Loader*) { return true; });
}

/// A loader that makes its nodes with `T::create()`, and leaves their properties to Base.
template <class T, class Base>
class GenericLoader : public Base {
public:
    /// The arguments are passed to `T::create` for every node.
    template <class... Arguments>
    static GenericLoader* loader(Arguments... arguments) {
        return createInstance<GenericLoader>([&](GenericLoader* instance) {
            instance->factory_ = [arguments...] { return T::create(arguments...); };
            return true;
        });
    }

    engine::Node* createNode(engine::Node*, engine::LayoutReader&) override { return factory_(); }

private:
    std::function<T*()> factory_;
};

} // namespace qx
