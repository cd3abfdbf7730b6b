#pragma once

#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/ui/PictureSource.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {

/// A widget with a picture for each state and a title. The normal picture stands in for one that is
/// missing, and gives the button its size until it is given another. A pressed button grows a
/// little, with its children.
class Button : public Widget {
public:
    enum class State { Normal, Pressed, Disabled };

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureKind kind = TextureKind::File);
    bool init() override;
    virtual bool initWithPictures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureKind kind);
    std::string getDescription() const override { return "Button"; }

    /// A new button that looks the same, without this one's children and listeners.
    Button* clone() const;

    /// An empty name takes the picture away; one that can't be loaded leaves the old picture.
    void loadTexture(State state, const std::string& name, TextureKind kind);
    Scale9Sprite* getRenderer(State state) const { return getPicture(state).sprite; }
    /// Whether the pictures keep their borders when the button is given a size.
    bool isScale9Enabled() const { return scale9_; }
    virtual void setScale9Enabled(bool enabled);

    const std::string& getTitleText() const { return title_->getString(); }
    void setTitleText(const std::string& text);
    void setTitleFontName(const std::string& file);
    void setTitleFontSize(float size);
    void setTitleColor(Color3 color) { title_->setTextColor(color); }
    /// From the centre of the button.
    void setTitleOffset(Vec2 offset) { titleOffset_ = offset; }
    /// A wider title shrinks. By default it has the button's width less a margin.
    void setTitleFitWidth(float width) { titleFitWidth_ = width; }
    Label* getTitleRenderer() const { return title_; }

    /// By how much a pressed button grows.
    float getZoomScale() const { return zoomScale_; }
    void setZoomScale(float zoomScale) { zoomScale_ = zoomScale; }
    /// Whether it grows smoothly, which is the default, or at once.
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }

    void onExit() override;

protected:
    static constexpr int PictureZOrder = -2;
    static constexpr int TitleZOrder = -1;
    static constexpr std::array States{State::Normal, State::Pressed, State::Disabled};

    struct Picture {
        /// A protected child of the button, or of a part of it.
        Scale9Sprite* sprite = nullptr;
        /// Set from loading until the next `adaptRenderers`.
        bool dirty = false;

        bool isLoaded() const { return sprite->getSpriteFrame() != nullptr; }
    };

    Picture& getPicture(State state) { return pictures_[static_cast<std::size_t>(state)]; }
    const Picture& getPicture(State state) const {
        return pictures_[static_cast<std::size_t>(state)];
    }
    /// Shows the state's picture, or else the normal one, and says which of them it showed.
    State showPicture(State state);

    /// Makes the title, as a protected child. An override of `createRenderers` calls it too.
    void createTitleRenderer();
    void createRenderers() override;
    void adaptRenderers() override;
    std::optional<Size> getNaturalSize() const override;
    Transform computeTransformToParent() const override;

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

    virtual Button* createCloneInstance() const { return create(); }
    virtual void copySpecialProperties(const Button& model);

private:
    void setPicture(State state, SpriteFrame* frame);
    void showOwnPicture(State state);
    void zoomTo(float zoom);
    void setZoom(float zoom);

    std::array<Picture, States.size()> pictures_;
    bool scale9_ = false;

    Label* title_ = nullptr;
    Vec2 titleOffset_;
    std::optional<float> titleFitWidth_;

    float zoomScale_ = 0.08f;
    bool pressedAction_ = true;
    float zoom_ = 1;
};

} // namespace engine
