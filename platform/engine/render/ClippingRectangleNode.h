#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a rectangle of its own space, which stays upright on screen.
class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create(const Rect& region = {});

    std::string getDescription() const override { return "ClippingRectangleNode"; }

    const Rect& getClippingRegion() const { return region_; }
    void setClippingRegion(const Rect& region) { region_ = region; }
    bool isClippingEnabled() const { return clipping_; }
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Rect region_;
    bool clipping_ = true;
};

} // namespace engine
