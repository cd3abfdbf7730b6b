#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Solid shapes in the node's own space, as stencils need them.
class ShapeNode : public Node {
public:
    static ShapeNode* create();

    std::string getDescription() const override { return "ShapeNode"; }

    void addRect(const Rect& rect, Color4 color = White);
    void addCircle(Vec2 center, float radius, int segments, Color4 color = White);

protected:
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    struct Shape {
        std::vector<Vec2> corners;
        Color4 color;
    };

    std::vector<Shape> shapes_;
};

} // namespace engine
