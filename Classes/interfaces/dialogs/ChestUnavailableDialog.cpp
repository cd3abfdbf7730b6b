/*
 * Fills a dialog built from a layout with a title, a range of gold, an optional line about
 * characters and an info text. The layout's nodes are bound by name and then styled, and the
 * chainable setters write straight through the bound pointers, so they need a dialog whose layout
 * has been loaded. The character label's own text serves as the state that decides where the
 * gold's row stands.
 */
#include "interfaces/dialogs/ChestUnavailableDialog.h"

#include "common/Pictures.h"
#include "engine/core/Format.h"

namespace vorlisk {
namespace {

constexpr int TitleFontSize = 24;
constexpr int RowFontSize = 20;
constexpr float OutlineWidth = 1;
constexpr float RowHeight = 30;

void applyStyle(engine::Label* label, int fontSize) {
    label->setFont(getConfigLabel(fontSize));
    label->enableOutline(engine::Black, OutlineWidth);
}

} // namespace

ChestUnavailableDialog* ChestUnavailableDialog::setTitle(const std::string& text) {
    titleLabel_->setString(text);
    return this;
}

ChestUnavailableDialog* ChestUnavailableDialog::setMoneyRange(int min, int max) {
    moneyLabel_->setString(engine::format("%d ~ %d", min, max));
    return this;
}

ChestUnavailableDialog* ChestUnavailableDialog::setCharacterText(const std::string& text) {
    const bool shown = !text.empty();
    const bool wasShown = !characterLabel_->getString().empty();
    characterLabel_->setString(text);
    // Moves the gold's row only when the visibility changes, so that repeated calls don't add up.
    // Going from a text to an empty one shifts it by -30, and the next text brings it back by +30.
    if (shown != wasShown) {
        characterLayer_->setVisible(shown);
        moneyLayer_->setPositionY(moneyLayer_->getPosition().y + (shown ? RowHeight : -RowHeight));
    }
    return this;
}

ChestUnavailableDialog* ChestUnavailableDialog::setInfoText(const std::string& text) {
    infoLabel_->setString(text);
    return this;
}

bool ChestUnavailableDialog::bindMember(const MemberBinding& binding) {
    return binding.to("titleLabel", titleLabel_) || binding.to("moneyLabel", moneyLabel_) ||
           binding.to("characterLabel", characterLabel_) || binding.to("infoLabel", infoLabel_) ||
           binding.to("moneyLayer", moneyLayer_) || binding.to("characterLayer", characterLayer_);
}

bool ChestUnavailableDialog::bindHandler(const HandlerBinding& binding) {
    return binding.to("onOkButtonPressed", &ChestUnavailableDialog::onOkButtonPressed);
}

void ChestUnavailableDialog::onNodeLoaded() {
    applyStyle(titleLabel_, TitleFontSize);
    applyStyle(moneyLabel_, RowFontSize);
    applyStyle(characterLabel_, RowFontSize);
}

} // namespace vorlisk
