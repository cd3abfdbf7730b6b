/*
 * Holds what dialogs about two players share: a card for each, the setters that fill the cards,
 * and their slide-in as the dialog is about to show. The setters need the bound views, so the
 * layout has to be loaded first. A derived class that overrides bindMember(), onNodeLoaded() or
 * onDialogWillShow() must call the version here as well, or the cards stay unbound, unprepared or
 * still.
 */
#pragma once

#include "interfaces/dialogs/BaseDialog.h"
#include "interfaces/nodes/BattlePlayerView.h"

namespace vorlisk {

/// The base of a dialog that shows the cards of both players. Its setters return `Self`, so that
/// they chain with that class's own.
template <class Self>
class DuelDialog : public BaseDialog {
public:
    Self* setMyName(const std::string& name) {
        myInfoView_->setDisplayName(name);
        return self();
    }
    Self* setMyCharacter(const Character& character) {
        myInfoView_->setCharacter(character);
        return self();
    }
    Self* setOpponentName(const std::string& name) {
        opponentInfoView_->setDisplayName(name);
        return self();
    }
    Self* setOpponentCharacter(const Character& character) {
        opponentInfoView_->setCharacter(character);
        return self();
    }

    void onDialogWillShow() override {
        BaseDialog::onDialogWillShow();
        myInfoView_->slideIn();
        opponentInfoView_->slideIn();
    }

protected:
    bool bindMember(const MemberBinding& binding) override {
        return binding.to("myInfoView", myInfoView_) ||
               binding.to("opponentInfoView", opponentInfoView_);
    }

    void onNodeLoaded() override {
        setIgnoreAnchorForPosition(false);
        myInfoView_->setStar(0)->setMirrored(false);
        opponentInfoView_->setStar(0)->setMirrored(true);
    }

    BattlePlayerView* myInfoView_ = nullptr;
    BattlePlayerView* opponentInfoView_ = nullptr;

private:
    // Valid only when `Self` is the class that derives from DuelDialog<Self>, as nothing checks
    // the cast at run time.
    Self* self() { return static_cast<Self*>(this); }
};

} // namespace vorlisk
