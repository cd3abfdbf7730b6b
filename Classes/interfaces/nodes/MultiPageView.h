#pragma once

#include "QXCreateInstance.h"
#include "engine/ui/PageView.h"

namespace vorlisk {

/// A page view whose pages keep their own size, so that several show at once.
class MultiPageView : public engine::PageView {
public:
    static MultiPageView* create() { return qx::createInstance<MultiPageView>(); }

protected:
    void remedyLayoutParameter(engine::Widget* page) override {
        ListView::remedyLayoutParameter(page);
    }
};

} // namespace vorlisk
