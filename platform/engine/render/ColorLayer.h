#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A box filled with the node's colour and opacity, placed by its bottom left corner.
class ColorLayer : public Node {
public:
    /// As large as the window.
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, Size size);

    bool initWithColor(Color4 color);

    std::string getDescription() const override { return "ColorLayer"; }

protected:
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;
};

} // namespace engine
