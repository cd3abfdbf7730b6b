/*
 * Shows one of three sprites with a title, and zooms the button about its centre while it is
 * pressed. Loading ends in `setPicture`, which stores the frame, chooses the visible sprite again
 * and updates the size. The press callbacks choose the sprite, the tint and the zoom to reach.
 * `zoomTo` sets that zoom at once or through a tween, and `computeTransformToParent` applies it
 * apart from the button's own scale. The sprites and the title must exist before any of this, as
 * they are used without a null check.
 */
#include "engine/ui/Button.h"

#include "engine/actions/Tween.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float ZoomSeconds = 0.05f;
// Lets a new zoom find and stop the one that still runs on the title.
constexpr int ZoomTag = 1;
constexpr float TitleMargin = 8;
/// Of the normal picture, when it stands in for the disabled one.
constexpr Color3 DisabledTint{150, 150, 150};

} // namespace

Button* Button::create() {
    return makeInitialized<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureKind kind) {
    return makeInitialized<Button>(
        [&](Button& button) { return button.initWithPictures(normal, pressed, disabled, kind); });
}

bool Button::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    // Uses the sprites, so `Widget::init` has to succeed first.
    showPicture(State::Normal);
    return true;
}

bool Button::initWithPictures(const std::string& normal, const std::string& pressed,
                              const std::string& disabled, TextureKind kind) {
    if (!init()) {
        return false;
    }
    // A picture that can't be loaded doesn't make the creation fail: the state stays without one,
    // and the result is still true.
    loadTexture(State::Normal, normal, kind);
    loadTexture(State::Pressed, pressed, kind);
    loadTexture(State::Disabled, disabled, kind);
    return true;
}

Button* Button::clone() const {
    Button* copy = createCloneInstance();
    copy->setContentSize(getContentSize());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setPosition(getPosition());
    // Set before the pictures are copied, so that each `setPicture` chooses the sprite for the
    // state that the copy will keep.
    copy->setEnabled(isEnabled());
    copy->copySpecialProperties(*this);
    return copy;
}

void Button::copySpecialProperties(const Button& model) {
    // Takes over the frames themselves, so no picture is looked up by name again. A state without
    // a frame is cleared in the copy too.
    for (const State state : States) {
        setPicture(state, model.getRenderer(state)->getSpriteFrame());
    }
    setScale9Enabled(model.scale9_);
    if (const FontConfig& font = model.title_->getFont(); !font.file.empty()) {
        title_->setFont(font);
    }
    title_->setTextColor(model.title_->getPaint().color);
    title_->enableOutline(model.title_->getPaint().outlineColor,
                          model.title_->getFormat().outlineWidth);
    setTitleText(model.getTitleText());
    titleOffset_ = model.titleOffset_;
    titleFitWidth_ = model.titleFitWidth_;
    zoomScale_ = model.zoomScale_;
    pressedAction_ = model.pressedAction_;
}

// Pictures and title

void Button::createTitleRenderer() {
    title_ = Label::create();
    title_->setHorizontalAlignment(HorizontalAlignment::Center);
    title_->setOverflow(Overflow::Shrink);
    addProtectedChild(title_, TitleZOrder);
}

void Button::createRenderers() {
    for (Picture& picture : pictures_) {
        picture.sprite = Scale9Sprite::create();
        // Matches `scale9_`, which starts as false; the two change together in `setScale9Enabled`.
        picture.sprite->setMode(Scale9Sprite::Mode::Simple);
        addProtectedChild(picture.sprite, PictureZOrder);
    }
    createTitleRenderer();
}

void Button::adaptRenderers() {
    const Size size = getContentSize();
    for (Picture& picture : pictures_) {
        picture.sprite->setContentSize(size);
        picture.sprite->setPosition(size.center());
        picture.dirty = false;
    }
    title_->setPosition(size.center() + titleOffset_);
    // The title gets the width less both margins, but at least half the width: 100 gives max(84,
    // 50) = 84, and 20 gives max(4, 10) = 10. With neither a fit width nor a normal picture it is
    // left unbounded, because the button then takes its natural size from the title, and a limit
    // would feed that size back into it.
    if (titleFitWidth_ || getPicture(State::Normal).isLoaded()) {
        const float room = std::max(size.width - 2 * TitleMargin, size.width / 2);
        title_->setDimensions({titleFitWidth_.value_or(room), 0});
    }
}

std::optional<Size> Button::getNaturalSize() const {
    const SpriteFrame* frame = getRenderer(State::Normal)->getSpriteFrame();
    return frame ? frame->getSize() : title_->getContentSize();
}

void Button::loadTexture(State state, const std::string& name, TextureKind kind) {
    if (name.empty()) {
        setPicture(state, nullptr);
    } else if (SpriteFrame* frame = PictureSource{name, kind}.load()) {
        setPicture(state, frame);
    }
}

void Button::setPicture(State state, SpriteFrame* frame) {
    Picture& picture = getPicture(state);
    picture.sprite->setSpriteFrame(frame);
    picture.dirty = true;
    // A new frame can change which sprite stands in, so the choice is made again. A disabled
    // button goes through the whole callback because its tint also depends on whether the disabled
    // picture is loaded.
    if (isBright()) {
        showPicture(isHighlighted() ? State::Pressed : State::Normal);
    } else {
        onPressStateChangedToDisabled();
    }
    updateSize();
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    for (const Picture& picture : pictures_) {
        picture.sprite->setMode(enabled ? Scale9Sprite::Mode::Sliced : Scale9Sprite::Mode::Simple);
    }
}

// Without a normal picture the title determines the natural size, so a change to its text or font
// must update the size as well.
void Button::setTitleText(const std::string& text) {
    title_->setString(text);
    updateSize();
}

void Button::setTitleFontName(const std::string& file) {
    title_->setFont({file, title_->getFont().size});
    updateSize();
}

void Button::setTitleFontSize(float size) {
    title_->setFontSize(size);
    updateSize();
}

// Press states

Button::State Button::showPicture(State state) {
    // Normal is the answer even when nothing is loaded; in that case every sprite is hidden.
    const State shown = getPicture(state).isLoaded() ? state : State::Normal;
    for (const State each : States) {
        getRenderer(each)->setVisible(each == shown && getPicture(each).isLoaded());
    }
    return shown;
}

void Button::showOwnPicture(State state) {
    // The normal sprite is tinted only while it stands in for the disabled one. Every other call
    // sets it back to white, which clears the tint when the button is enabled again.
    const bool standsIn = showPicture(state) != state;
    const bool tinted = standsIn && state == State::Disabled;
    getRenderer(State::Normal)->setColor(tinted ? DisabledTint : White);
}

void Button::onPressStateChangedToNormal() {
    showOwnPicture(State::Normal);
    zoomTo(1);
}

void Button::onPressStateChangedToPressed() {
    showOwnPicture(State::Pressed);
    // With the default scale of 0.08, a pressed button is drawn at 1.08 times its size.
    zoomTo(1 + zoomScale_);
}

void Button::onPressStateChangedToDisabled() {
    showOwnPicture(State::Disabled);
    zoomTo(1);
}

void Button::onExit() {
    Widget::onExit();
    // A click that removes the button cuts its zoom short, and it may be shown again.
    zoomTo(1);
}

void Button::zoomTo(float zoom) {
    // The action runs on a part, so that it finishes even when the click has paused the button.
    title_->stopActionByTag(ZoomTag);
    // The running tween has to be stopped before this comparison: after an early return, it would
    // go on moving `zoom_` away from the target.
    if (!pressedAction_ || !isOnStage() || zoom == zoom_) {
        setZoom(zoom);
        return;
    }
    const auto begin = [this, zoom](Node&) {
        // `from` is captured when the tween begins, so a press released halfway, at 1.04, shrinks
        // from there and doesn't jump to 1.08 first.
        return Tween::Run{[this, from = zoom_, zoom](float progress) {
            setZoom(std::lerp(from, zoom, progress));
        }};
    };
    title_->runAction(make<Tween>(ZoomSeconds, begin), ZoomTag);
}

void Button::setZoom(float zoom) {
    zoom_ = zoom;
    invalidateTransform();
}

Transform Button::computeTransformToParent() const {
    // The offset keeps the centre in place. For a width of 100 and a zoom of 1.08 it is 50 * -0.08
    // = -4, and the centre stays at 50 * 1.08 - 4 = 50.
    const Transform aboutCenter{{zoom_, 0}, {0, zoom_}, getContentSize().center() * (1 - zoom_)};
    return Widget::computeTransformToParent() * aboutCenter;
}

} // namespace engine
