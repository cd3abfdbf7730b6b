#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A label as a widget. It is as large as its text, or as its text area when it has one, and its
/// lines are centred until it is told otherwise.
class Text : public Widget {
public:
    static Text* create();
    std::string getDescription() const override { return "Text"; }

    const std::string& getString() const { return label_->getString(); }
    void setString(const std::string& text) { editLabel().setString(text); }
    void setFontName(const std::string& file);
    void setFontSize(float size) { editLabel().setFontSize(size); }
    void setTextColor(Color4 color) { label_->setTextColor(color); }

    /// The box that the text is wrapped and aligned in. A side of zero follows the text.
    void setTextAreaSize(Size size) { editLabel().setDimensions(size); }
    /// Makes the text area so wide, and shrinks a text that is wider instead of wrapping it.
    void setFitWidth(float width);

    /// For outlines, shadows, alignment and overflow.
    const Label& getLabel() const { return *label_; }
    Label& editLabel();

    /// Whether the text grows while it is pressed.
    void setTouchScaleChangeEnabled(bool enabled) { growsWhenPressed_ = enabled; }

    Size getContentSize() const override { return label_->getContentSize(); }
    /// The same as `setTextAreaSize`.
    void setContentSize(Size size) override { setTextAreaSize(size); }

protected:
    void createRenderers() override;
    void adaptRenderers() override;
    std::optional<Size> getNaturalSize() const override { return getContentSize(); }

private:
    Label* label_ = nullptr;
    bool growsWhenPressed_ = false;
};

} // namespace engine
