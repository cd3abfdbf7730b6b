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

    /// What the video says.
    struct Captions {
        std::string title = "VIDEO PLACEHOLDER";
        std::string notice = "There are no adverts on the desktop.\nYour reward is on its way.";
        std::string skip = "Skip";
    };

    static constexpr float Seconds = 3;

    /// Asked each time a video is shown, since the language may have changed.
    static void setCaptionSource(std::function<Captions()> source);
    static void show(Callback onClosed);

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    engine::Label* addLabel(const std::string& text, float size, engine::Color3 color,
                            engine::Vec2 position);
    void addSkipButton(const std::string& caption);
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
