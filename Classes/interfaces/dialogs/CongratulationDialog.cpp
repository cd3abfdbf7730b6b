/*
 * Presents a prize, either a pile of gold or a character, together with a translated title and
 * text. Both public setups build a node and a sentence and hand them to the shared setup(), which
 * puts them in place. The layout must be loaded first, as that binds the nodes and starts the
 * halo; the sound waits until the dialog enters the stage.
 */
#include "interfaces/dialogs/CongratulationDialog.h"

#include "common/Character.h"
#include "common/SoundManager.h"
#include "common/Texts.h"
#include "engine/actions/Actions.h"
#include "interfaces/nodes/LotteryItems.h"
#include "interfaces/nodes/SelectionCharacterView.h"

namespace vorlisk {
namespace {

constexpr float HaloDegreesPerSecond = 90;
// A character stands where a pile of gold would lie, and is about as tall.
constexpr engine::Vec2 CharacterFeet{0, -40};
constexpr float CharacterScale = 0.6f;

} // namespace

void CongratulationDialog::onEnter() {
    BaseDialog::onEnter();
    playSound(sound::Congratulation);
}

CongratulationDialog* CongratulationDialog::setupChest(int gold) {
    auto* pile = engine::Sprite::create();
    pile->setSpriteFrameName(getGoldFrameName(gold));
    return setup(pile, translate("you_got_gold", {std::to_string(gold)}));
}

CongratulationDialog* CongratulationDialog::setupCharacter(const Character& character) {
    auto* view = SelectionCharacterView::openNode();
    view->setCharacter(character);
    // Anchored at the bottom, so that scaling shrinks the character towards its feet, which stay
    // 40 below the holder's origin.
    view->setAnchorPoint(engine::anchor::Bottom);
    view->setPosition(CharacterFeet);
    view->setScale(CharacterScale);
    // The holder keeps the view's offset and scale to itself, so setup() can add it just like the
    // pile of gold.
    auto* holder = Widget::create();
    holder->addChild(view);
    return setup(holder, translate("you_got_character", {character.getName()}));
}

CongratulationDialog* CongratulationDialog::setup(engine::Node* item, const std::string& text) {
    titleLabel_->setString(translate("congratulation"));
    contentLabel_->setString(text);
    // Clears the former item, so that a second setup replaces the prize instead of stacking on it.
    itemLayer_->removeAllChildren();
    itemLayer_->addChild(item);
    return this;
}

bool CongratulationDialog::bindMember(const MemberBinding& binding) {
    return binding.to("haloSprite", haloSprite_) || binding.to("titleLabel", titleLabel_) ||
           binding.to("contentLabel", contentLabel_) || binding.to("itemLayer", itemLayer_);
}

bool CongratulationDialog::bindHandler(const HandlerBinding& binding) {
    return binding.to("onOkButtonPressed", &CongratulationDialog::onOkButtonPressed);
}

void CongratulationDialog::onNodeLoaded() {
    namespace action = engine::action;
    // Each step lasts one second and turns by 90 degrees, so a full turn takes four.
    haloSprite_->runAction(action::forever(action::rotateBy(1, HaloDegreesPerSecond)));
}

} // namespace vorlisk
