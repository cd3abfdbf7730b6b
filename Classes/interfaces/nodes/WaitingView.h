/*
 * Declares a widget whose sprite is bound from a layout and set turning after loading.
 */
#pragma once

#include "QXCreateInstance.h"
#include "QXLayoutBound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace vorlisk {

/// A spinner for a screen to embed.
class WaitingView : public engine::Widget, public qx::LayoutBound {
public:
    static WaitingView* create() { return qx::createInstance<WaitingView>(); }
    static WaitingView* openNode() { return qx::openLayout<WaitingView>("waiting_view"); }

private:
    bool bindMember(const MemberBinding& binding) override;
    void onNodeLoaded() override;

    // Null until the layout offers a node of that name, and for good if it has none, hence the
    // test before the spin.
    engine::Sprite* waitingSprite_ = nullptr;
};

} // namespace vorlisk
