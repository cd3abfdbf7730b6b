#pragma once

#include "engine/render/Program.h"
#include "engine/render/Texture.h"

#include <optional>

namespace engine {

/// The custom event that announces a new GL context in place of a lost one.
inline constexpr const char* RendererRecreatedEvent = "event_renderer_recreated";

/// What a quad is drawn with. Quads of one material make one draw call when nothing drawn between
/// them shares a pixel with them.
struct Material {
    /// Null for a plain colour.
    Texture* texture = nullptr;
    /// Null for the engine's own program.
    ProgramState* programState = nullptr;
    /// Whether it adds light instead of covering what is behind it.
    bool additive = false;
};

/// Draws what the nodes hand it, as it would look in that order, in as few draw calls as it can.
class Renderer {
public:
    using Drawing = std::function<void()>;

    /// What was sent to GL for the last frame or render texture.
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
    };

    /// Where a pass draws to.
    struct Target {
        /// Zero for the view.
        unsigned framebuffer = 0;
        /// In pixels, from the bottom left corner.
        Rect viewport;
        /// The part of the world that fills the viewport, in points from the origin.
        Size area;
        Color4 background;
    };

    struct Stencil {
        Drawing drawShape;
        /// Whether the content shows outside the shape instead of inside it.
        bool inverted = false;
        /// When set, only the pixels with more alpha than this belong to the shape.
        std::optional<float> alphaThreshold;
    };

    // For a node's `draw`

    /// Fills a box, given in the node's space, with a part of the material's texture, given in
    /// pixels from its top left corner. A quad that can't be seen costs next to nothing.
    void drawQuad(const Material& material, const Transform& nodeToWorld, const Rect& box,
                  const Rect& texels, Color4 color);
    void fillRect(const Transform& nodeToWorld, const Rect& box, Color4 color);
    void fillConvexPolygon(const Transform& nodeToWorld, std::span<const Vec2> corners,
                           Color4 color);

    /// Draws only what falls into an upright rectangle of the world. Clips of both kinds nest.
    void clipToRect(const Rect& worldRect, const Drawing& drawContent);
    void clipToStencil(const Stencil& stencil, const Drawing& drawContent);

    /// The part of the world that can be drawn to at the moment.
    const Rect& getVisibleRect() const { return visibleRect_; }
    /// How many of the target's pixels make one point.
    float getPixelsPerPoint() const { return target_.viewport.size.width / target_.area.width; }
    /// The nearest point of the world that lies on a corner of a pixel.
    Vec2 snapToPixel(Vec2 worldPoint) const;

    // For the stage and render textures

    /// Makes the view's context current, creating it on first use. False when there is none.
    bool prepare();
    /// Clears the target and draws into it. `prepare` comes first, and passes do not nest.
    void drawPass(const Target& target, const Drawing& drawing);
    /// The pixels of a target, or null without a context.
    Image* readPixels(const Target& target);
    /// The view as a target, showing the window.
    Target getViewTarget() const;
    /// What was last drawn into the view; it is there until the view is presented.
    Image* readPixels() { return readPixels(getViewTarget()); }
    /// Waits until GL has done all the drawing, for benchmarks.
    void finish();

    const Statistics& getStatistics() const { return statistics_; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Color4 color;
    };

    /// The quads that wait for one draw call.
    struct Batch {
        Handle<Texture> texture;
        Handle<ProgramState> programState;
        bool blended = true;
        std::vector<Vertex> vertices;
        /// Of each quad, and of them all.
        std::vector<Rect> quadBounds;
        Rect bounds;

        bool isFull() const;
        bool overlaps(const Rect& quadBox) const;
    };

    /// Each nested stencil has one bit of the buffer; content shows where those have this value.
    struct StencilTest {
        int depth = 0;
        int value = 0;
    };

    ProgramState* chooseProgram(const Material& material) const;
    void addQuad(const Material& material, const std::array<Vec2, 4>& corners,
                 const Rect& texCoords, Color4 color);
    Batch& chooseBatch(const Material& material, ProgramState* state, const Rect& quadBox);
    Batch& openBatch(const Material& material, ProgramState* state);
    /// Draws the waiting batches in their order.
    void flush();
    void drawBatch(Batch& batch);
    void drawVertices(const Batch& batch);
    void applyScissor();
    void applyStencilTest();
    void writeStencil(const Stencil& stencil, int bit, int value);

    Target target_;
    Matrix projection_;
    Rect visibleRect_;
    StencilTest stencilTest_;
    bool stencilIsClear_ = false;
    /// Set while a stencil that has one is written.
    std::optional<float> alphaThreshold_;
    /// Those in front of `openBatches_` wait to be drawn; the others only keep their memory.
    std::vector<Batch> batches_;
    std::size_t openBatches_ = 0;
    Statistics statistics_;
    int context_ = 0;
};

Renderer& renderer();

} // namespace engine
