#pragma once

#include "engine/render/GlWindow.h"
#include "engine/scene/View.h"

namespace engine {

/// A view that needs no display. Until something is drawn it is only a size.
class HeadlessView final : public View {
public:
    explicit HeadlessView(Size frameSize) : frameSize_(frameSize) {}

    Size getFrameSize() const override { return frameSize_; }
    bool makeCurrent() override;
    void present() override {}

private:
    Size frameSize_;
    std::unique_ptr<GlWindow> window_;
    bool tried_ = false;
};

} // namespace engine
