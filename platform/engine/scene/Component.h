#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

class Node;

/// A named piece of behaviour that a node carries.
class Component : public Object {
public:
    virtual bool init() { return true; }

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Node* getOwner() const { return owner_; }

    /// Called once the component has its owner.
    virtual void onAdd() {}
    /// Called before it loses its owner, also when the owner is being destroyed.
    virtual void onRemove() {}

private:
    friend class Node;

    std::string name_;
    Node* owner_ = nullptr;
};

} // namespace engine
