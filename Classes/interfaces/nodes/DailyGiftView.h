#pragma once

#include "QXLayoutBound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace vorlisk {

/// The home screen's gift box. A press only says that its gift is still to come.
class DailyGiftView : public engine::Widget, public qx::LayoutBound {
public:
    static DailyGiftView* create() { return qx::createInstance<DailyGiftView>(); }
    static DailyGiftView* openNode() { return qx::openLayout<DailyGiftView>("daily_gift_view"); }

private:
    bool bindMember(const MemberBinding& binding) override;
    bool bindHandler(const HandlerBinding& binding) override;
    void onPressed();

    engine::Sprite* iconSprite_ = nullptr;
};

} // namespace vorlisk
