#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float PressedScale = 1.2f;

} // namespace

Text* Text::create() {
    return makeInitialized<Text>();
}

void Text::createRenderers() {
    label_ = Label::create();
    label_->setHorizontalAlignment(HorizontalAlignment::Center);
    label_->setVerticalAlignment(VerticalAlignment::Center);
    addProtectedChild(label_, -1);
}

void Text::adaptRenderers() {
    // Only now is the text measured, and so only now can the children follow its size.
    updateSize();
    label_->setPosition(getContentSize().center());
    label_->setScale(growsWhenPressed_ && isHighlighted() ? PressedScale : 1);
}

void Text::setFontName(const std::string& file) {
    editLabel().setFont({file, label_->getFont().size});
}

void Text::setFitWidth(float width) {
    setTextAreaSize({width, 0});
    label_->setOverflow(Overflow::Shrink);
}

Label& Text::editLabel() {
    // The size may change, and the anchor point with it.
    invalidateTransform();
    return *label_;
}

} // namespace engine
