#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The surface that the stage is drawn on: a window, or pixels that nobody sees.
class View {
public:
    virtual ~View() = default;

    /// In pixels. It may change, but keeps its shape.
    virtual Size getFrameSize() const = 0;
    /// Where the frame's bottom left corner lies in a surface of another shape, in pixels.
    virtual Vec2 getFrameOrigin() const { return {}; }

    /// Makes the view's GL context current, creating it on first use. False when there is none.
    virtual bool makeCurrent() = 0;

    /// Shows what has been drawn.
    virtual void present() = 0;
};

} // namespace engine
