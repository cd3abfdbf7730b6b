#pragma once

#include "QXGenericLoader.h"

namespace qx {

/// The base of the foundation's loaders: a plain node, with colour, opacity and z-order.
class NodeV3Loader : public engine::NodeLoader {
public:
    using Node = engine::Node;
    template <class T>
    using Property = engine::Property<T>;

    static NodeV3Loader* loader() { return createLoader<NodeV3Loader>(); }

    bool onHandlePropTypeInteger(Node& node, const Property<int>& property) override;
    bool onHandlePropTypeCheck(Node& node, const Property<bool>& property) override;
    bool onHandlePropTypeByte(Node& node, const Property<std::uint8_t>& property) override;
    bool onHandlePropTypeColor3(Node& node, const Property<engine::Color3>& property) override;

private:
    bool overridesZOrder_ = false;
};

} // namespace qx
