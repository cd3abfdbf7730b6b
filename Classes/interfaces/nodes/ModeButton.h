#pragma once

#include "QXLayoutBound.h"
#include "engine/ui/Widget.h"

namespace vorlisk {

/// One page of the game-mode pager. Each mode has a layout of its own.
class ModeButton : public engine::Widget, public qx::LayoutBound {
public:
    static ModeButton* create() { return qx::createInstance<ModeButton>(); }
    static ModeButton* openNode(const std::string& layoutName) {
        return qx::openLayout<ModeButton>(layoutName);
    }

    ModeButton* setResultCallback(std::function<void()> callback);

private:
    bool bindHandler(const HandlerBinding& binding) override;
    void onPressed();

    std::function<void()> resultCallback_;
};

} // namespace vorlisk
