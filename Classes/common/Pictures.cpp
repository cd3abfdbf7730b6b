/*
 * Builds shared display nodes from sprites, shapes and clipping. Avatars go from base64 text to an
 * image and on to a sprite of fixed size, which the round version passes through a circular
 * stencil. The dimming layers use the same clipping inverted, so that only the hole stays clear.
 * Animations are assembled from a table of numbered frame names.
 */
#include "common/Pictures.h"

#include "common/Texts.h"
#include "engine/actions/Actions.h"
#include "engine/core/Assert.h"
#include "engine/core/Format.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/ShapeNode.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace vorlisk {

using namespace engine;

namespace {

constexpr Color3 Cream{255, 235, 203};
constexpr Color3 Crimson{229, 32, 64};
constexpr float OutlineWidth = 2;

constexpr Size AvatarSize{65, 65};
constexpr Size SmallAvatarSize{45, 45};
constexpr int CircleSegments = 32;
constexpr Color4 Dim{Black, 180};

struct FrameRange {
    std::string_view key;
    const char* prefix;
    int first;
    int last;
};

// Both ends are included: victory has 31 frames, from 0 to 30.
constexpr FrameRange Animations[] = {
    {"victory", "victory_", 0, 30},
    {"close_chest", "anim_close_chest_", 1, 29},
    {"open_chest", "anim_open_chest_", 1, 33},
    {"close_luxury_chest", "anim_close_chestlux_", 1, 29},
    {"open_luxury_chest", "anim_open_chestlux_", 1, 49},
    {"close_win_chest", "anim_close_chestwin_", 1, 29},
    {"open_win_chest", "anim_open_chestwin_", 1, 41},
    {"coin", "coin_", 1, 10},
};

Image* imageFromBase64(const std::string& text) {
    const std::string bytes = strbase64Decode(text);
    return bytes.empty() ? nullptr : Image::createWithData(bytes);
}

Sprite* spriteOf(const Image* image, Size size) {
    Sprite* sprite = Sprite::createWithTexture(Texture::create(image));
    // The picture's own pixel size doesn't matter; one that isn't square is stretched to fit.
    sprite->setContentSize(size);
    return sprite;
}

Node* holding(Node* child) {
    Node* holder = Node::create();
    holder->addChild(child);
    return holder;
}

ClippingNode* dimAround(Node* hole) {
    auto* clip = ClippingNode::create(hole);
    clip->setInverted(true);
    clip->addChild(ColorLayer::create(Dim));
    return clip;
}

} // namespace

Label* createLabel(int size) {
    Label* label = Label::create();
    label->setFont(getConfigLabel(size));
    label->setTextColor(Cream);
    label->enableOutline(Crimson, OutlineWidth);
    return label;
}

FontConfig getConfigLabel(int size) {
    return {GameFont, static_cast<float>(size)};
}

Node* clipToCircle(Sprite* sprite) {
    auto* circle = ShapeNode::create();
    // The stencil shares the sprite's coordinates, so the sprite must be placed and sized before
    // this call. A sprite 65 high gives a radius of 32.5.
    circle->addCircle(sprite->getPosition(), sprite->getBoundingBox().size.height / 2,
                      CircleSegments);
    auto* clip = ClippingNode::create(circle);
    clip->addChild(sprite);
    return clip;
}

Node* getAvatar(const Image* image, const Node* placeholder) {
    Sprite* sprite = spriteOf(image, AvatarSize);
    sprite->setPosition(placeholder->getPosition());
    // The offset lies in the sprite, not in the holder, so the result belongs under the
    // placeholder's parent.
    return holding(clipToCircle(sprite));
}

Node* getAvatarFromString(const std::string& text, const Node* placeholder) {
    const Image* image = imageFromBase64(text);
    return image ? getAvatar(image, placeholder) : nullptr;
}

Sprite* getSpriteFromBase64(const std::string& text) {
    const Image* image = imageFromBase64(text);
    return image ? spriteOf(image, SmallAvatarSize) : nullptr;
}

Sprite* getHandTutorial(const Node* node) {
    using namespace action;
    constexpr float Tilt = 25;
    constexpr Vec2 Poke{-5, -5};
    constexpr float StrokeSeconds = 0.2f;
    constexpr float HoldSeconds = 0.6f;
    constexpr float RestSeconds = 0.4f;
    const auto thereAndBack = [](TimedAction* there, TimedAction* back) {
        return forever(sequence({there, delay(HoldSeconds), back, delay(RestSeconds)}));
    };

    Sprite* hand = Sprite::create();
    hand->setSpriteFrameName("handup.png");
    hand->setRotation(Tilt);
    // Needs the frame set above, whose height counts here: a node 100 wide and a hand 60 high give
    // an offset of 50, 30.
    hand->setPosition(node->getPosition() +
                      Vec2{node->getContentSize().width, hand->getContentSize().height} / 2);
    // Both loops last 0.2 + 0.6 + 0.2 + 0.4 = 1.4 seconds, so the turn and the poke stay in step.
    hand->runAction(thereAndBack(rotateTo(StrokeSeconds, 0), rotateTo(StrokeSeconds, Tilt)));
    hand->runAction(thereAndBack(moveBy(StrokeSeconds, Poke), moveBy(StrokeSeconds, -Poke)));
    return hand;
}

Node* getDimWithRectHole(const Rect& rect) {
    auto* hole = ShapeNode::create();
    // The given origin is the centre, so it is moved back by half the size: 100, 100 with a size
    // of 40 by 20 becomes the corner 80, 90.
    hole->addRect({rect.origin - rect.size.center(), rect.size});
    return holding(dimAround(hole));
}

Node* getDimWithCircleHole(const Rect& rect) {
    Sprite* hole = Sprite::create();
    hole->setSpriteFrameName("clip.png");
    hole->setPosition(rect.origin);
    // Only the proportions count: 200 by 100 scales the picture by 2 and 1. The check prevents a
    // division by zero.
    if (const float shorter = std::min(rect.size.width, rect.size.height); shorter > 0) {
        hole->setScale(rect.size.width / shorter, rect.size.height / shorter);
    }
    ClippingNode* clip = dimAround(hole);
    // The picture's alpha decides what is cut, so the hole takes its shape and not its whole
    // rectangle.
    clip->setAlphaThreshold(0.5f);
    clip->setName("clip");
    return holding(clip);
}

Animation* createAnimation(std::string_view key) {
    Animation::Frames frames;
    const auto* range = std::ranges::find(Animations, key, &FrameRange::key);
    if (ENGINE_ASSERT(range != std::end(Animations))) {
        for (int number = range->first; number <= range->last; ++number) {
            frames.emplace_back(spriteFrames().find(format("%s%d.png", range->prefix, number)));
        }
        // A frame that the cache lacks leaves a null handle in the list, which this looks for.
        ENGINE_ASSERT(std::ranges::count(frames, nullptr, &Handle<SpriteFrame>::get) == 0);
    }
    return Animation::create(std::move(frames));
}

} // namespace vorlisk
