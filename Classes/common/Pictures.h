#pragma once

#include "engine/render/Animation.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

/// The labels, avatars, pointers and frame animations that screens and the match share.
namespace vorlisk {

inline constexpr const char* GameFont = "fonts/Vogue-ExtraBold.ttf";

/// An empty label in the game's style: cream letters with a crimson outline.
engine::Label* createLabel(int size);
engine::FontConfig getConfigLabel(int size);

/// A node that shows the sprite inside a circle as high as the sprite.
engine::Node* clipToCircle(engine::Sprite* sprite);
/// A round avatar at the placeholder's position.
engine::Node* getAvatar(const engine::Image* image, const engine::Node* placeholder);
/// These two give null when the text is not the base64 of a picture.
engine::Node* getAvatarFromString(const std::string& text, const engine::Node* placeholder);
engine::Sprite* getSpriteFromBase64(const std::string& text);

/// A hand that keeps pointing at the node, for the node's parent.
engine::Sprite* getHandTutorial(const engine::Node* node);
/// Each dims the window but for a hole, centred on the rectangle's origin.
engine::Node* getDimWithRectHole(const engine::Rect& rect);
engine::Node* getDimWithCircleHole(const engine::Rect& rect);

/// The frames of a chest, victory or coin animation, from sheets that are already loaded. The
/// caller sets the frame delay. An unknown key gives an animation without frames.
engine::Animation* createAnimation(std::string_view key);

} // namespace vorlisk
