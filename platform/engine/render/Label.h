#pragma once

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A UTF-8 text in a TrueType font, anchored at its centre. It is measured only when its size is
/// asked for, and painted only when it is drawn, for the very pixels that it then covers.
class Label : public Node {
public:
    /// Without a font, and so without a size, until `setFont`.
    static Label* create();
    /// Null when the font can't be loaded.
    static Label* create(const std::string& text, const FontConfig& font);

    Label();

    std::string getDescription() const override { return "Label"; }

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

    const FontConfig& getFont() const { return format_.font; }
    /// When the file can't be loaded: one error line, false, and the old font stays.
    bool setFont(const FontConfig& font);
    void setFontSize(float size);

    /// The box that the text is wrapped and aligned in. A side of zero follows the text.
    void setDimensions(Size dimensions);
    void setOverflow(Overflow overflow);
    void setHorizontalAlignment(HorizontalAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);
    const TextFormat& getFormat() const { return format_; }

    /// The colour of the letters alone; the node's colour tints the outline and shadow as well.
    void setTextColor(Color4 color);
    /// A width of zero takes the outline away.
    void enableOutline(Color4 color, float width);
    void enableShadow(Color4 color, Vec2 offset, float blurRadius = 0);
    const TextPaint& getPaint() const { return paint_; }

    /// The lines as they are broken, and the size that they are drawn at.
    const TextLayout& getLayout() const;
    Size getContentSize() const override { return getLayout().size; }
    /// The same as `setDimensions`.
    void setContentSize(Size size) override { setDimensions(size); }

protected:
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    template <class T>
    void changeLayout(T& field, const T& value);
    template <class T>
    void changePaint(T& field, const T& value);
    float chooseDensity(float wanted, float unscaled);

    std::string text_;
    TextFormat format_;
    TextPaint paint_;
    mutable std::optional<TextLayout> layout_;

    Handle<Texture> texture_;
    Rect textureBox_;
    /// In pixels a point: of the texture, and of the screen when the label was last drawn.
    float density_ = 0;
    float lastWantedDensity_ = 0;
};

} // namespace engine
