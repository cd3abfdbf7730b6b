#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite whose borders keep their size while its middle stretches. The borders are the frame's
/// insets, or else a third of the picture each.
class Scale9Sprite : public Sprite {
public:
    enum class Mode {
        /// Stretched as a whole, like any sprite.
        Simple,
        Sliced
    };

    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrameName(std::string_view name);

    std::string getDescription() const override { return "Scale9Sprite"; }

    Mode getMode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }
    /// Borders, in points, in place of the frame's.
    void setInsets(const Insets& insets) { insets_ = insets; }

    /// Takes over the other sprite's picture, and keeps its own size if it has one. False for a
    /// sprite without a picture.
    virtual bool updateWithSprite(const Sprite* sprite);

protected:
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    Insets getPixelInsets() const;

    Mode mode_ = Mode::Sliced;
    std::optional<Insets> insets_;
};

} // namespace engine
