#pragma once

#include "QXCreateInstance.h"
#include "QXMultilingualDelegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vorlisk {

/// A text that shows its layout's "multilingual_key" in whatever language is current.
class MultilingualText : public engine::Text, public qx::MultilingualDelegate {
public:
    static MultilingualText* create() { return qx::createInstance<MultilingualText>(); }

    bool init() override;
};

/// A button with such a title.
class MultilingualButton : public engine::Button, public qx::MultilingualDelegate {
public:
    static MultilingualButton* create() { return qx::createInstance<MultilingualButton>(); }

    bool init() override;
};

} // namespace vorlisk
