#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Node.h"

#include <string_view>

// What a node class may implement to take part in the reading of its layout.

namespace engine {

/// Is given the nodes that its file names, and its own custom properties.
class MemberAssigner {
public:
    virtual ~MemberAssigner() = default;

    /// Offered to the root of the file, which is the target. True claims the member.
    virtual bool onAssignMember(Object* target, std::string_view name, Node* node) = 0;
    /// Offered to the node that carries the property, which is the target. True consumes it.
    virtual bool onAssignCustomProperty(Object* /*target*/, std::string_view /*name*/,
                                        const Value& /*value*/) {
        return false;
    }
};

using MenuSelector = void (Object::*)(Object* sender);

/// Finds the handlers that the "block" properties of its file name.
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;

    /// Offered to the root of the file, which is the target. Null when it has no such handler.
    virtual MenuSelector onResolveSelector(Object* target, std::string_view name) = 0;
};

class NodeLoadedListener {
public:
    virtual ~NodeLoadedListener() = default;

    /// Called when the node and all its children have been read, and so its members are bound.
    virtual void onNodeLoaded() = 0;
};

} // namespace engine
