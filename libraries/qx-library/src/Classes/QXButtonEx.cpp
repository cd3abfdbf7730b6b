/*
 * Draws an engine button inside one inner container, so that the title and the state pictures zoom
 * together. The press state handlers show a picture, set the saturation and start the zoom, which
 * runs on a separate node that targets the container. The touch handlers record the touch and the
 * event while they run, and the listener set by setTouchCallback() reads them from there.
 * createRenderers() makes the container and the zoom runner, so it must come before the zooms and
 * the cascade setters.
 */
#include "QXButtonEx.h"

#include "QXCreateInstance.h"
#include "QXDialogComponent.h"
#include "engine/actions/Actions.h"
#include "engine/core/Assert.h"

#include <limits>

namespace qx::detail {
namespace {

using engine::Event;
using engine::Touch;
using engine::TouchPhase;

constexpr int ContainerZOrder = std::numeric_limits<int>::min();
constexpr float Grey = 0;

} // namespace

/// Makes a touch the current one while a handler runs, and keeps the button alive that long.
class ButtonEx::TouchScope {
public:
    TouchScope(ButtonEx& button, Touch& touch, Event& event,
               engine::SourcePlace handler = engine::SourcePlace::here())
        : button_(&button) {
        // This fails when a handler starts inside another on the same button, which would
        // overwrite the outer touch. The default argument is evaluated at the constructor's call,
        // so the place reported is the handler's.
        engine::check(!button.currentTouch_ && !button.currentEvent_, handler);
        button.currentTouch_ = &touch;
        button.currentEvent_ = &event;
    }
    TouchScope(const TouchScope&) = delete;
    TouchScope& operator=(const TouchScope&) = delete;

    ~TouchScope() {
        // The body runs before button_ lets go, so the pointers are cleared on a living button
        // even when a callback has removed it.
        button_->currentTouch_ = nullptr;
        button_->currentEvent_ = nullptr;
    }

private:
    engine::Handle<ButtonEx> button_;
};

ButtonEx* ButtonEx::create() {
    return createInstance<ButtonEx>();
}

ButtonEx* ButtonEx::create(const std::string& normal, const std::string& pressed,
                           const std::string& disabled, engine::TextureKind kind) {
    auto* button =
        createInstance<ButtonEx>(&ButtonEx::initWithPictures, normal, pressed, disabled, kind);
    if (button) {
        button->setScale9Enabled(true);
    }
    return button;
}

ButtonEx::~ButtonEx() {
    // An unfinished zoom holds the container, which holds the zoom.
    if (zoomRunner_) {
        zoomRunner_->stopAllActions();
    }
}

void ButtonEx::copySpecialProperties(const Button& model) {
    Button::copySpecialProperties(model);
    if (const auto* extended = dynamic_cast<const ButtonEx*>(&model)) {
        zoomingDuration_ = extended->zoomingDuration_;
    }
}

// The parts

void ButtonEx::createRenderers() {
    createTitleRenderer();
    // Holds the title while it has no parent, as its removal could otherwise destroy it before the
    // container takes it.
    const engine::Handle<Node> title = getTitleRenderer();
    title->removeFromParent();

    createContainer();
    for (const State state : States) {
        Scale9SpriteWithHsv* sprite = Scale9SpriteWithHsv::create();
        sprite->setMode(engine::Scale9Sprite::Mode::Simple);
        container_->addProtectedChild(sprite, PictureZOrder);
        getPicture(state).sprite = sprite;
    }
    container_->addProtectedChild(title, TitleZOrder);

    // Protected, so that removing all the button's children leaves it.
    zoomRunner_ = Node::create();
    zoomRunner_->setVisible(false);
    zoomRunner_->addComponent(dialog::DialogComponent::create());
    container_->addProtectedChild(zoomRunner_);
}

void ButtonEx::createContainer() {
    container_ = Widget::create();
    container_->setSwallowTouches(false);
    container_->setPositionType(Measure::Percent);
    container_->setPositionPercent(engine::anchor::Center);
    container_->setSizeType(Measure::Percent);
    container_->setSizePercent({1, 1});
    addProtectedChild(container_, ContainerZOrder);
}

const engine::Node& ButtonEx::getChildHolder() const {
    return container_ ? *container_ : Button::getChildHolder();
}

void ButtonEx::setCascadeColor(bool cascade) {
    Button::setCascadeColor(cascade);
    // The container stands between the button and its pictures, so the cascade would stop there if
    // it were not told too.
    container_->setCascadeColor(cascade);
}

void ButtonEx::setCascadeOpacity(bool cascade) {
    Button::setCascadeOpacity(cascade);
    container_->setCascadeOpacity(cascade);
}

// Colours

Scale9SpriteWithHsv* ButtonEx::getHsvRenderer(State state) const {
    return static_cast<Scale9SpriteWithHsv*>(getRenderer(state));
}

void ButtonEx::setSaturation(float saturation) {
    if (std::exchange(saturation_, saturation) == saturation) {
        return;
    }
    // On a disabled button the normal picture may be standing in, in grey, so it is left alone.
    // The new value stays in saturation_, and showState() applies it when the button returns to
    // normal.
    if (isBright()) {
        getRendererNormal()->setSaturation(saturation);
    }
    getRendererClicked()->setSaturation(saturation);
}

void ButtonEx::setBrightness(float brightness) {
    if (std::exchange(brightness_, brightness) != brightness) {
        getRendererNormal()->setBrightness(brightness);
        getRendererClicked()->setBrightness(brightness);
    }
}

void ButtonEx::pressedStateBrightness(float brightness) {
    // brightness_ stays as it was. After setBrightness(0.2) and pressedStateBrightness(0.5),
    // another setBrightness(0.2) leaves the pressed picture at 0.5, while setBrightness(0.3)
    // overwrites it.
    getRendererClicked()->setBrightness(brightness);
}

// Press states

void ButtonEx::adaptRenderers() {
    updateTexture();
    Button::adaptRenderers();
}

void ButtonEx::updateTexture() {
    const State state = !isBright()       ? State::Disabled
                        : isHighlighted() ? State::Pressed
                                          : State::Normal;
    if (getPicture(state).dirty) {
        showPressState();
    }
}

void ButtonEx::onPressStateChangedToNormal() {
    showState(State::Normal, saturation_);
    zoomContainer(1, isPressedActionEnabled());
}

void ButtonEx::onPressStateChangedToPressed() {
    showState(State::Pressed, saturation_);
    // A zoom scale of 0.1 makes the container 1.1 times its size. Without the pressed action it
    // gets there at once instead of gradually.
    zoomContainer(1 + getZoomScale(), isPressedActionEnabled());
}

void ButtonEx::onPressStateChangedToDisabled() {
    showState(State::Disabled, Grey);
    zoomContainer(1, false);
}

void ButtonEx::onExit() {
    Button::onExit();
    // A click that removes the button cuts its zoom short, and it may be shown again.
    zoomContainer(1, false);
}

/// The saturation is for the normal picture, where that is the one shown.
void ButtonEx::showState(State state, float saturation) {
    // showPicture() returns the state whose picture it put up. Disabling a button that falls back
    // on the normal picture gives Normal here, and the saturation of 0 turns it grey.
    if (showPicture(state) == State::Normal) {
        getRendererNormal()->setSaturation(saturation);
    }
}

void ButtonEx::zoomContainer(float scale, bool smoothly) {
    // A zoom still running would go on writing its own scale over the new one.
    zoomRunner_->stopAllActions();
    if (smoothly) {
        zoomRunner_->runAction(
            engine::action::targeted(container_, engine::action::scaleTo(zoomingDuration_, scale)));
    } else {
        container_->setScale(scale);
    }
}

// Touches

const ButtonEx::HitTester& ButtonEx::getDefaultHitTester() {
    static const HitTester Tester = [](const Touch* touch, const ButtonEx* button) {
        // The qualified call bypasses ButtonEx::hitTest(), which asks the container. For a button
        // 100 wide, pressed at scale 1.1, the container takes touches over 110 and this tester
        // over 100.
        return button->Widget::hitTest(touch->getLocation());
    };
    return Tester;
}

void ButtonEx::setTouchBeganCallback(TouchEventCallback callback) {
    setTouchCallback(TouchPhase::Began, std::move(callback));
}

void ButtonEx::setTouchMovedCallback(TouchEventCallback callback) {
    setTouchCallback(TouchPhase::Moved, std::move(callback));
}

void ButtonEx::setTouchEndedCallback(TouchEventCallback callback) {
    setTouchCallback(TouchPhase::Ended, std::move(callback));
}

void ButtonEx::setTouchCallback(TouchPhase wanted, TouchEventCallback callback) {
    // The listener hears of other phases too, hence the comparison. The touch and the event are
    // current just while the handler runs, so a callback must not keep the pointers.
    setTouchListener([this, wanted, callback = std::move(callback)](Object*, TouchPhase phase) {
        if (phase == wanted) {
            callback(currentTouch_, currentEvent_);
        }
    });
}

bool ButtonEx::onTouchBegan(Touch& touch, Event& event) {
    const TouchScope scope(*this, touch, event);
    return Button::onTouchBegan(touch, event);
}

void ButtonEx::onTouchMoved(Touch& touch, Event& event) {
    // A move over no distance is dropped, and neither the base nor the callback hears of it.
    if (touch.getDelta() != engine::Vec2{}) {
        const TouchScope scope(*this, touch, event);
        Button::onTouchMoved(touch, event);
    }
}

void ButtonEx::onTouchEnded(Touch& touch, Event& event) {
    const TouchScope scope(*this, touch, event);
    Button::onTouchEnded(touch, event);
}

} // namespace qx::detail
