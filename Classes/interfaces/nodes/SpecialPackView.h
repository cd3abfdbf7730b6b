#pragma once

#include "QXLayoutBound.h"
#include "engine/ui/Widget.h"

namespace vorlisk {

/// The place for a special offer. It shows what its layout puts into it, and does nothing.
class SpecialPackView : public engine::Widget, public qx::LayoutBound {
public:
    static SpecialPackView* create() { return qx::createInstance<SpecialPackView>(); }
};

} // namespace vorlisk
