#pragma once

#include "QXScale9SpriteWithHsv.h"
#include "engine/ui/Button.h"

namespace qx::detail {

/// A button whose pictures can be tinted, and which goes grey when it is disabled and has no
/// picture for that. All that it shows lies in one container, which grows while it is pressed.
class ButtonEx : public engine::Button {
public:
    using TouchEventCallback = std::function<void(engine::Touch* touch, engine::Event* event)>;
    using HitTester = std::function<bool(const engine::Touch* touch, const ButtonEx* button)>;

    static ButtonEx* create();
    /// With its pictures drawn as scale-9 sprites.
    static ButtonEx* create(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "",
                            engine::TextureKind kind = engine::TextureKind::File);
    ~ButtonEx() override;
    std::string getDescription() const override { return "qx::ButtonEx"; }

    /// Whether a touch lies in the button's own box, however far it has grown.
    static const HitTester& getDefaultHitTester();

    engine::Widget* getContainer() { return container_; }
    const engine::Widget* getContainer() const { return container_; }

    float getZoomingDuration() const { return zoomingDuration_; }
    void setZoomingDuration(float seconds) { zoomingDuration_ = seconds; }

    /// Of the normal and the pressed picture.
    void setSaturation(float saturation);
    void setBrightness(float brightness);
    void pressedStateBrightness(float brightness);

    Scale9SpriteWithHsv* getRendererNormal() const { return getHsvRenderer(State::Normal); }
    Scale9SpriteWithHsv* getRendererClicked() const { return getHsvRenderer(State::Pressed); }
    Scale9SpriteWithHsv* getRendererDisabled() const { return getHsvRenderer(State::Disabled); }

    /// A widget has one touch listener, so each of these replaces the other two.
    void setTouchBeganCallback(TouchEventCallback callback);
    void setTouchMovedCallback(TouchEventCallback callback);
    void setTouchEndedCallback(TouchEventCallback callback);

    void onExit() override;
    void setCascadeColor(bool cascade) override;
    void setCascadeOpacity(bool cascade) override;

    bool hitTest(engine::Vec2 worldPoint) const override { return container_->hitTest(worldPoint); }
    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

protected:
    const Node& getChildHolder() const override;
    void createRenderers() override;
    void adaptRenderers() override;
    /// Shows the current state again when its picture has been loaded since.
    virtual void updateTexture();

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

    Button* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Button& model) override;

private:
    class TouchScope;

    Scale9SpriteWithHsv* getHsvRenderer(State state) const;
    void createContainer();
    void showState(State state, float saturation);
    void zoomContainer(float scale, bool smoothly);
    void setTouchCallback(engine::TouchPhase phase, TouchEventCallback callback);

    float saturation_ = 1;
    float brightness_ = 0;
    float zoomingDuration_ = 0.05f;
    /// Runs the zoom, which must finish even when the click has opened a dialog.
    engine::Node* zoomRunner_ = nullptr;
    engine::Touch* currentTouch_ = nullptr;
    engine::Event* currentEvent_ = nullptr;
    engine::Widget* container_ = nullptr;
};

} // namespace qx::detail
