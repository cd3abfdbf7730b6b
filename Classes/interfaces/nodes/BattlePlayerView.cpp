/*
 * Fills a player's card and slides it in, with one layout serving both sides. setMirrored turns
 * the card into the opponent's, and slideIn reads its direction from that flip, so setMirrored has
 * to come first.
 */
#include "interfaces/nodes/BattlePlayerView.h"

#include "common/Character.h"
#include "common/Texts.h"
#include "engine/actions/Actions.h"

namespace vorlisk {
namespace {

constexpr std::size_t LongestName = 14;
constexpr float SlideSeconds = 0.2f;

} // namespace

BattlePlayerView* BattlePlayerView::setDisplayName(const std::string& name) {
    nameLabel_->setString(utf8_cutString(name, LongestName));
    return this;
}

BattlePlayerView* BattlePlayerView::setCharacter(const Character& character) {
    // The old head goes first, so a second call does not stack two heads.
    characterSprite_->removeAllChildren();
    if (auto* head = engine::Sprite::createWithSpriteFrameName(character.getHeadPic())) {
        head->setNormalizedPosition(engine::anchor::Center);
        characterSprite_->addChild(head);
    }
    return this;
}

BattlePlayerView* BattlePlayerView::setStar(int count) {
    // A count outside 0 to 2 leaves the stars as they were; 1 shows the first and hides the
    // second.
    if (ENGINE_ASSERT(count >= 0 && count <= MaxStars)) {
        for (int index = 0; engine::Sprite * star : starSprites_) {
            star->setVisible(index++ < count);
        }
    }
    return this;
}

BattlePlayerView* BattlePlayerView::setMirrored(bool mirrored) {
    backgroundSprite_->setSpriteFrameName(mirrored ? "battle_card_red.png"
                                                   : "battle_card_blue.png");
    backgroundSprite_->setScaleX(mirrored ? -1 : 1);
    // The layer mirrors where the name is, and its own flip keeps it readable.
    inverseLayer_->setFlippedX(mirrored);
    nameLabel_->setFlippedX(mirrored);
    return this;
}

void BattlePlayerView::slideIn() {
    using namespace engine::action;
    const float width = getContentSize().width;
    // With a width of 300, a plain card jumps 300 to the left and moves back right; a mirrored one
    // does the reverse. It ends where it stood at the call, so place it before.
    const engine::Vec2 way{inverseLayer_->isFlippedX() ? -width : width, 0};
    setPosition(getPosition() - way);
    runAction(easeOut(moveBy(SlideSeconds, way)));
}

bool BattlePlayerView::bindMember(const MemberBinding& binding) {
    return binding.to("backgroundSprite", backgroundSprite_) ||
           binding.to("inverseLayer", inverseLayer_) ||
           binding.to("characterSprite", characterSprite_) || binding.to("nameLabel", nameLabel_) ||
           binding.to("starSprite0", starSprites_[0]) || binding.to("starSprite1", starSprites_[1]);
}

} // namespace vorlisk
