#pragma once

#include "engine/render/Program.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills the node's box, anchored at its centre. Without a picture it is a plain
/// box that draws nothing.
class Sprite : public Node {
public:
    /// Those that take a picture give null without it; a missing file or name is one error line.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(std::string_view name);

    Sprite();

    /// None of these calls `init()`.
    bool initWithFile(const std::string& file);
    /// A part of the file's picture, in points from its top left corner.
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(std::string_view name);

    std::string getDescription() const override { return "Sprite"; }

    SpriteFrame* getSpriteFrame() const { return frame_; }
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    /// Shows the frame and takes its size; a content size set afterwards stretches it. Null takes
    /// the picture away and leaves the size.
    void setSpriteFrame(SpriteFrame* frame);
    /// These two keep the old picture when the new one is missing.
    void setSpriteFrameName(std::string_view name);
    void setTextureFile(const std::string& file);

    ProgramState* getProgramState() const { return programState_; }
    /// Null goes back to the engine's own program.
    virtual void setProgramState(ProgramState* state) { programState_ = state; }

protected:
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;
    /// Stretches a piece of the untrimmed picture, in pixels from its top left corner, over a box.
    void drawPiece(Renderer& renderer, const Transform& nodeToWorld, const Rect& piece,
                   const Rect& box, Color4 color) const;

private:
    Handle<SpriteFrame> frame_;
    Handle<ProgramState> programState_;
};

} // namespace engine
