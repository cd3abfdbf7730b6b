/*
 * Collects quads into batches, to save draw calls, and sends them to OpenGL ES. `drawPass` sets up
 * a target and runs a drawing; `drawQuad` and `fillConvexPolygon` pass corners to `addQuad`, which
 * picks a batch; `flush` draws the batches in the order they were opened. Scissor, stencil test
 * and alpha threshold act when a batch is drawn, not when a quad is added, so the clipping methods
 * flush around their changes. `prepare` must succeed before a pass, as it makes the context
 * current.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Assert.h"
#include "engine/core/Immortal.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/DriverLeaks.h"
#include "engine/render/GlWindow.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Rounding.h"
#include "engine/scene/Stage.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t CornersPerQuad = 4;
constexpr std::size_t IndicesPerQuad = 6;
// 4096 quads have 16,384 corners, so the largest index, 16,383, fits a GLushort.
constexpr std::size_t MaxQuadsPerBatch = 4096;
/// How far back a quad looks for a batch of its material, which bounds the cost of the search.
constexpr std::size_t MaxBatchesPassed = 8;
constexpr int StencilBits = 8;
constexpr GLuint AllStencilBits = (1u << StencilBits) - 1;

/// Two triangles for each quad, whose corners go round anticlockwise from the bottom left.
constexpr auto QuadIndices = [] {
    constexpr std::array<std::size_t, IndicesPerQuad> Pattern{0, 1, 2, 0, 2, 3};
    std::array<GLushort, MaxQuadsPerBatch * IndicesPerQuad> indices{};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Entry 8, for example, is the third of quad 1: 1 * 4 + 2 = 6.
        indices[i] = static_cast<GLushort>(i / IndicesPerQuad * CornersPerQuad +
                                           Pattern[i % IndicesPerQuad]);
    }
    return indices;
}();

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// A texture is drawn into upside down, so that its first row is the top one like any other's.
bool isUpsideDown(const Renderer::Target& target) {
    return target.framebuffer != 0;
}

Rect getBounds(const std::array<Vec2, 4>& corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

} // namespace

// Passes

bool Renderer::prepare() {
    View* view = stage().getView();
    if (!view || !view->makeCurrent()) {
        return false;
    }
    // `context_` changes before the event goes out, so a listener that comes back here, as through
    // `Program::link`, finds nothing new and does not announce it again. The very first context
    // replaces none, and is not announced.
    const int previous = std::exchange(context_, GlWindow::getCurrentContext());
    if (previous != 0 && previous != context_) {
        events().dispatchCustomEvent(RendererRecreatedEvent);
    }
    return true;
}

Renderer::Target Renderer::getViewTarget() const {
    const View* view = stage().getView();
    return {.viewport = view ? Rect{view->getFrameOrigin(), view->getFrameSize()} : Rect{},
            .area = stage().getWindowSize(),
            .background = Black};
}

void Renderer::drawPass(const Target& target, const Drawing& drawing) {
    target_ = target;
    statistics_ = {};
    visibleRect_ = {{}, target.area};
    const auto [width, height] = target.area;
    projection_ = isUpsideDown(target) ? Matrix::orthographic(0, width, height, 0)
                                       : Matrix::orthographic(0, width, 0, height);

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    const Rect& viewport = target.viewport;
    glViewport(rounded(viewport.left()), rounded(viewport.bottom()), rounded(viewport.size.width),
               rounded(viewport.size.height));
    glDisable(GL_DITHER);
    // Colours arrive premultiplied, so the source counts in full: white at half opacity is already
    // about 128 in each channel, and is added to about half of what lies below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Reads `target_` and `visibleRect_`, so both are set above. With the whole area visible the
    // scissor is off, and the clear below also reaches what lies outside the viewport.
    applyScissor();
    applyStencilTest();

    const Color4 background = target.background.premultiplied();
    const float full = Opaque;
    glClearColor(background.r / full, background.g / full, background.b / full,
                 background.a / full);
    glClear(GL_COLOR_BUFFER_BIT);
    stencilIsClear_ = false;

    drawing();
    flush();
}

Image* Renderer::readPixels(const Target& target) {
    if (!prepare()) {
        return nullptr;
    }
    const int width = rounded(target.viewport.size.width);
    const int height = rounded(target.viewport.size.height);
    Image* image = Image::create(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glReadPixels(rounded(target.viewport.left()), rounded(target.viewport.bottom()), width, height,
                 GL_RGBA, GL_UNSIGNED_BYTE, image->getPixels().data());
    // GL gives the bottom row first, so rows swap from the outside in; with 5 rows the middle one
    // stays. A texture's rows already start at the top.
    for (int row = 0; row < height / 2 && !isUpsideDown(target); ++row) {
        Color4* top = &image->at(0, row);
        std::swap_ranges(top, top + width, &image->at(0, height - 1 - row));
    }
    for (Color4& pixel : image->getPixels()) {
        pixel = pixel.unpremultiplied();
    }
    return image;
}

void Renderer::finish() {
    if (prepare()) {
        glFinish();
    }
}

Vec2 Renderer::snapToPixel(Vec2 worldPoint) const {
    // With 2 pixels a point, 10.3 becomes 20.6, rounds to 21 and comes back as 10.5. Each axis has
    // its own density, as viewport and area may differ in proportion.
    const Vec2 density{getPixelsPerPoint(), target_.viewport.size.height / target_.area.height};
    return {std::round(worldPoint.x * density.x) / density.x,
            std::round(worldPoint.y * density.y) / density.y};
}

// Quads

void Renderer::drawQuad(const Material& material, const Transform& nodeToWorld, const Rect& box,
                        const Rect& texels, Color4 color) {
    if (color.a == 0 || !nodeToWorld.applyToRect(box).intersects(visibleRect_)) {
        return;
    }
    // Texels become shares of the texture: 32 of 128 gives 0.25. Without a texture, a size of 1
    // avoids dividing by zero.
    const Size size = material.texture ? material.texture->getPixelSize() : Size{1, 1};
    auto corners = box.corners();
    for (Vec2& corner : corners) {
        corner = nodeToWorld.apply(corner);
    }
    addQuad(material, corners,
            {texels.origin.x / size.width, texels.origin.y / size.height,
             texels.size.width / size.width, texels.size.height / size.height},
            color);
}

void Renderer::fillRect(const Transform& nodeToWorld, const Rect& box, Color4 color) {
    drawQuad({}, nodeToWorld, box, {}, color);
}

void Renderer::fillConvexPolygon(const Transform& nodeToWorld, std::span<const Vec2> corners,
                                 Color4 color) {
    const auto corner = [&](std::size_t index) {
        // The last corner stands in for one past the end: a pentagon's second quad is 0, 3, 4, 4,
        // whose second triangle has no area. Fewer than three corners draw nothing.
        return nodeToWorld.apply(corners[std::min(index, corners.size() - 1)]);
    };
    // A fan, two triangles at a time.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
        addQuad({}, {corner(0), corner(i), corner(i + 1), corner(i + 2)}, {}, color);
    }
}

ProgramState* Renderer::chooseProgram(const Material& material) const {
    // Set while a stencil shape is drawn. It outranks the material's own program, which need not
    // heed `u_threshold`.
    if (material.texture && alphaThreshold_) {
        return programs().getAlphaTested();
    }
    if (material.programState) {
        return material.programState;
    }
    return material.texture ? programs().getTextured() : programs().getSolid();
}

void Renderer::addQuad(const Material& material, const std::array<Vec2, 4>& corners,
                       const Rect& texCoords, Color4 color) {
    ProgramState* state = chooseProgram(material);
    const Rect quadBox = getBounds(corners);
    Batch& batch = chooseBatch(material, state, quadBox);
    // Blending is most of a software rasteriser's work, and what is opaque needs none.
    batch.blended |= material.programState || (material.texture && !material.texture->isOpaque());
    color = color.premultiplied();
    if (material.additive) {
        // With alpha 0 the blend function keeps all that lies below and adds the colour to it, so
        // additive quads can share a batch with others. Premultiplying comes first, or the opacity
        // would be lost.
        color.a = 0;
    }
    batch.blended |= color.a != Opaque;

    // Rows of a texture count downwards, so the rectangle's top() is the picture's bottom.
    batch.vertices.insert(batch.vertices.end(),
                          {{corners[0], {texCoords.left(), texCoords.top()}, color},
                           {corners[1], {texCoords.right(), texCoords.top()}, color},
                           {corners[2], {texCoords.right(), texCoords.bottom()}, color},
                           {corners[3], texCoords.origin, color}});
    // A reused batch still has its old bounds, so its first quad replaces them.
    batch.bounds = batch.quadBounds.empty() ? quadBox : batch.bounds.united(quadBox);
    batch.quadBounds.push_back(quadBox);
}

/// A quad may join an earlier batch of its material when it shares no pixel with what waits after
/// that batch: quads apart can be drawn in any order, and the picture stays the same. Bounds that
/// only touch count as shared, which is on the safe side.
Renderer::Batch& Renderer::chooseBatch(const Material& material, ProgramState* state,
                                       const Rect& quadBox) {
    // With 10 open batches the search runs from index 9 down to 2; with 3, `min` keeps the
    // subtraction from wrapping below zero.
    const std::size_t oldest = openBatches_ - std::min(openBatches_, MaxBatchesPassed);
    for (std::size_t index = openBatches_; state && index > oldest; --index) {
        Batch& batch = batches_[index - 1];
        // A match is taken even where it overlaps the quad, since later quads in a batch are drawn
        // over earlier ones. A full match ends the search, as the quad may have to lie above it.
        if (batch.texture == material.texture && batch.programState &&
            batch.programState->batchesWith(*state)) {
            if (!batch.isFull()) {
                return batch;
            }
            break;
        }
        if (batch.overlaps(quadBox)) {
            break;
        }
    }
    return openBatch(material, state);
}

Renderer::Batch& Renderer::openBatch(const Material& material, ProgramState* state) {
    // Batches from `openBatches_` on are spare: emptied by `drawBatch`, and reused before a new
    // one is added.
    if (openBatches_ == batches_.size()) {
        batches_.emplace_back();
    }
    Batch& batch = batches_[openBatches_++];
    batch.texture = material.texture;
    batch.programState = state;
    batch.blended = false;
    return batch;
}

bool Renderer::Batch::isFull() const {
    return vertices.size() == MaxQuadsPerBatch * CornersPerQuad;
}

bool Renderer::Batch::overlaps(const Rect& quadBox) const {
    // The common bounds are a cheap first test. They also span the gaps between quads, so a hit is
    // settled quad by quad.
    return bounds.intersects(quadBox) && std::ranges::any_of(quadBounds, [&](const Rect& box) {
               return box.intersects(quadBox);
           });
}

void Renderer::flush() {
    for (std::size_t index = 0; index < openBatches_; ++index) {
        drawBatch(batches_[index]);
    }
    openBatches_ = 0;
}

void Renderer::drawBatch(Batch& batch) {
    // When the program can't be used the quads are dropped, but the batch is still emptied below.
    if (batch.programState && batch.programState->getProgram()->use()) {
        Program& program = *batch.programState->getProgram();
        // Each program keeps its own uniforms, so the projection is set for every batch. The
        // callbacks run later and have the last word.
        program.setUniform("u_projection", projection_);
        if (alphaThreshold_) {
            program.setUniform("u_threshold", *alphaThreshold_);
        }
        batch.programState->applyUniforms();
        if (batch.texture) {
            batch.texture->bind();
        }
        setEnabled(GL_BLEND, batch.blended);
        drawVertices(batch);
    }
    batch.texture = nullptr;
    batch.programState = nullptr;
    batch.vertices.clear();
    batch.quadBounds.clear();
}

void Renderer::drawVertices(const Batch& batch) {
    const auto feed = [](GLuint attribute, GLint count, GLenum type, const void* first) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), first);
    };
    // GL reads these vertices straight from memory during `glDrawElements`, so the batch must not
    // change before that call. It has a vertex, as `addQuad` fills a batch as soon as it is
    // opened.
    const Vertex& first = batch.vertices.front();
    feed(Program::PositionAttribute, 2, GL_FLOAT, &first.position);
    feed(Program::TexCoordAttribute, 2, GL_FLOAT, &first.texCoord);
    feed(Program::ColorAttribute, 4, GL_UNSIGNED_BYTE, &first.color);

    const std::size_t quads = batch.vertices.size() / CornersPerQuad;
    [[maybe_unused]] const DriverLeakScope driverLeaks;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * IndicesPerQuad), GL_UNSIGNED_SHORT,
                   QuadIndices.data());
    ++statistics_.drawCalls;
    statistics_.quads += static_cast<int>(quads);
}

// Clipping

void Renderer::clipToRect(const Rect& worldRect, const Drawing& drawContent) {
    const Rect outer = visibleRect_;
    const Rect inner = outer.intersection(worldRect);
    if (!(inner.size.width > 0 && inner.size.height > 0)) {
        return;
    }
    // Quads that wait here belong to the outer clip, and those that wait after the content to the
    // inner one.
    flush();
    visibleRect_ = inner;
    applyScissor();
    drawContent();
    flush();
    visibleRect_ = outer;
    applyScissor();
}

void Renderer::applyScissor() {
    const auto& [origin, size] = target_.viewport;
    const float yScale = size.height / target_.area.height;
    // Edges are rounded rather than sizes, so that neighbours leave no gap: pixels 10.4 to 20.6
    // become 10 to 21, and the next rectangle starts at 21.
    const int left = rounded(visibleRect_.left() * getPixelsPerPoint());
    const int right = rounded(visibleRect_.right() * getPixelsPerPoint());
    const int bottom = rounded(visibleRect_.bottom() * yScale);
    const int top = rounded(visibleRect_.top() * yScale);
    // In a texture of 100 rows, a rectangle from 10 to 30 starts at row 100 - 30 = 70.
    const int firstRow = isUpsideDown(target_) ? rounded(size.height) - top : bottom;
    glScissor(rounded(origin.x) + left, rounded(origin.y) + firstRow, right - left, top - bottom);
    setEnabled(GL_SCISSOR_TEST, visibleRect_ != Rect{{}, target_.area});
}

void Renderer::clipToStencil(const Stencil& stencil, const Drawing& drawContent) {
    // Each level of nesting takes one of the 8 bits, so content at a ninth level is not drawn.
    if (!ENGINE_ASSERT(stencilTest_.depth < StencilBits)) {
        return;
    }
    flush();
    // Most frames have no stencil, and are spared the clearing.
    if (!std::exchange(stencilIsClear_, true)) {
        // `glClear` obeys the scissor and the stencil mask, so both are opened first, or old bits
        // would survive.
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(AllStencilBits);
        glClear(GL_STENCIL_BUFFER_BIT);
        applyScissor();
    }
    const StencilTest outer = stencilTest_;
    const int bit = 1 << outer.depth;
    writeStencil(stencil, bit, bit);
    // Inside one plain clip, of value 1, the new bit is 2. Content then needs 3 in the lowest two
    // bits, or 1 when inverted: inside the outer shape but outside this one.
    stencilTest_ = {outer.depth + 1, stencil.inverted ? outer.value : outer.value | bit};
    applyStencilTest();
    drawContent();
    flush();
    // Drawing the shape again to erase it touches fewer pixels than clearing would.
    writeStencil(stencil, bit, 0);
    stencilTest_ = outer;
    applyStencilTest();
}

void Renderer::writeStencil(const Stencil& stencil, int bit, int value) {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    // The shape is written even where the outer clip hides it, which does no harm, as the
    // content's test compares the outer bits too. The mask keeps those bits from being
    // overwritten.
    glStencilFunc(GL_ALWAYS, value, AllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Needed while quads are added, for `chooseProgram`, and until they are flushed, for
    // `drawBatch`.
    alphaThreshold_ = stencil.alphaThreshold;
    stencil.drawShape();
    flush();
    alphaThreshold_.reset();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::applyStencilTest() {
    setEnabled(GL_STENCIL_TEST, stencilTest_.depth > 0);
    // The mask covers the levels in use: a depth of 2 gives 3, so higher bits don't count.
    glStencilFunc(GL_EQUAL, stencilTest_.value, (1u << stencilTest_.depth) - 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

Renderer& renderer() {
    return immortal<Renderer>();
}

} // namespace engine
