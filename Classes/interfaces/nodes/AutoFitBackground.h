#pragma once

#include "QXCreateInstance.h"
#include "engine/render/Sprite.h"

namespace vorlisk {

/// A picture that scales itself to cover the window, and so overflows it on one axis.
class AutoFitBackground : public engine::Sprite {
public:
    static AutoFitBackground* create() { return qx::createInstance<AutoFitBackground>(); }
    static AutoFitBackground* create(const std::string& file);

    void onEnter() override;
};

} // namespace vorlisk
