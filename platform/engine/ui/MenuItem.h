#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An entry of a menu. The menu tells it when it is pressed, let go and chosen.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Object* sender)>;

    bool init() override;
    std::string getDescription() const override { return "MenuItem"; }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }

    virtual void selected();
    virtual void unselected();
    /// Runs the callback, if the item is enabled.
    virtual void activate();

protected:
    virtual void onStateChanged() {}

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A menu item that shows one of three nodes, and is as large as the normal one.
class SpriteMenuItem : public MenuItem {
public:
    /// The normal node stands in for one that is null. One node may serve several states.
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

protected:
    void onStateChanged() override;

private:
    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

} // namespace engine
