#pragma once

#include "engine/input/Listeners.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"

namespace plugins {

/// What the desktop shows in place of a rewarded video: a labelled countdown in front of the game,
/// which takes all input. "Skip" and the back key close it early.
class PlaceholderVideo : public engine::ColorLayer {
public:
    using Callback = std::function<void(bool watched)>;

    static constexpr float Seconds = 3;

    static void show(Callback onClosed);

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    engine::Label* addLabel(const std::string& text, float size, engine::Color3 color,
                            engine::Vec2 position);
    void addSkipButton();
    void addProgressBar();
    void showTime();
    void close(bool watched);

    Callback onClosed_;
    int stepsShown_ = 0;

    engine::Label* countdown_ = nullptr;
    engine::Node* progress_ = nullptr;
    engine::Node* skipButton_ = nullptr;
    std::vector<engine::Handle<engine::Listener>> listeners_;
};

} // namespace plugins
