#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"

namespace vorlisk {

/// The opacity of a menu item while it is held down.
inline constexpr std::uint8_t PressedOpacity = 100;

/// A menu item of pictures that clicks and dims when it is pressed.
class MyButton : public engine::SpriteMenuItem {
public:
    static MyButton* create(Node* normal, Node* selected, Node* disabled, Callback callback);

    void selected() override;
    void unselected() override;

    /// A caption below the button.
    void addLabel(const std::string& text);
    /// A tick at its bottom right corner, hidden at first.
    void addCheck();
    void toggleCheck();
    bool isCheck() const { return check_ && check_->isVisible(); }
    /// A round picture on its middle.
    void addAvatar(const std::string& base64);
    void addFlashing() {}
    void removeFlashing() {}

    bool clicks = true;
    bool dimsOnPress = true;

private:
    engine::Sprite* check_ = nullptr;
};

} // namespace vorlisk
