#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where another node, the stencil, would draw. The stencil lies in this
/// node's space and is never seen itself.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil);

    std::string getDescription() const override { return "ClippingNode"; }

    Node* getStencil() const { return stencil_; }
    /// Shows the children everywhere but under the stencil.
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Counts only the stencil's pixels with more alpha than this (0 to 1), and not its whole box.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Handle<Node> stencil_;
    bool inverted_ = false;
    std::optional<float> alphaThreshold_;
};

} // namespace engine
