/*
 * Plays a mock advert of a fixed number of steps as a layer over the game. show() builds the layer
 * and puts it on the stage's overlay, where a scheduled step moves the countdown and the bar. The
 * end of the time, the skip button and the back key all lead to close(), which removes the layer
 * and tells the caller whether it was watched. The input listeners last from onEnter() to
 * onExit().
 */
#include "plugins/desktop/PlaceholderVideo.h"

#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Stage.h"

#include <limits>

namespace plugins {
namespace {

using namespace engine;

constexpr int Steps = static_cast<int>(PlaceholderVideo::Seconds * StepsPerSecond);
constexpr int BeforeEveryoneElse = std::numeric_limits<int>::min();

constexpr const char* Font = "fonts/Vogue-ExtraBold.ttf";
constexpr Color3 Backdrop{22, 26, 44};
constexpr Color3 Raised{52, 60, 92};
constexpr Color3 Muted{160, 170, 200};
constexpr Color3 Accent{255, 200, 60};

constexpr Size BarSize{220, 6};
constexpr Size SkipSize{64, 30};
constexpr float Margin = 12;

// While this is empty, init() uses the default captions.
std::function<PlaceholderVideo::Captions()> captionSource;

} // namespace

void PlaceholderVideo::setCaptionSource(std::function<Captions()> source) {
    captionSource = std::move(source);
}

void PlaceholderVideo::show(Callback onClosed) {
    auto* video = makeInitialized<PlaceholderVideo>();
    // Set before the video joins the stage, so that close() has it to call.
    video->onClosed_ = std::move(onClosed);
    events().cancelTouches();
    stage().getOverlay().addChild(video);
}

bool PlaceholderVideo::init() {
    initWithColor(Backdrop);
    setName("placeholderVideo");

    const Vec2 center = getContentSize().center();
    const Captions captions = captionSource ? captionSource() : Captions();
    addLabel(captions.title, 22, White, center + Vec2{0, 96});
    addLabel(captions.notice, 12, Muted, center + Vec2{0, 58});
    countdown_ = addLabel("", 64, Accent, center + Vec2{0, -12});
    addProgressBar();
    addSkipButton(captions.skip);
    // Writes to the countdown and the bar, so both have to be made by now.
    showTime();

    // With 180 steps, the first 179 update the picture and the last one closes it as watched.
    schedule("play", Scheduler::EveryFrame,
             [this](float) { ++stepsShown_ < Steps ? showTime() : close(true); });
    return true;
}

Label* PlaceholderVideo::addLabel(const std::string& text, float size, Color3 color,
                                  Vec2 position) {
    // Made in two steps, so that a missing font leaves a blank label and not a null one.
    Label* label = Label::create();
    label->setFont({Font, size});
    label->setString(text);
    label->setTextColor(color);
    label->setHorizontalAlignment(HorizontalAlignment::Center);
    label->setPosition(position);
    addChild(label);
    return label;
}

void PlaceholderVideo::addProgressBar() {
    Node* track = ColorLayer::create(Raised, BarSize);
    // Taking off half the bar, 110 by 3, centres it, since the position is that of its corner.
    track->setPosition(getContentSize().center() - BarSize.center() + Vec2{0, -72});
    progress_ = ColorLayer::create(Accent, BarSize);
    track->addChild(progress_);
    addChild(track);
}

void PlaceholderVideo::addSkipButton(const std::string& caption) {
    skipButton_ = ColorLayer::create(Raised, SkipSize);
    skipButton_->setName("skipVideo");
    // The button's own corner lands 76 and 42 in from the layer's far corner: its size of 64 by 30
    // plus the margin of 12.
    skipButton_->setPosition(getContentSize().at({1, 1}) - SkipSize.at({1, 1}) -
                             Vec2{Margin, Margin});
    addChild(skipButton_);
    addLabel(caption, 13, White, skipButton_->getBoundingBox().center());
}

void PlaceholderVideo::showTime() {
    // Rounds up, so the count ends on 1 and not on 0. At 60 steps a second, steps 0 to 59 show 3
    // and step 60 shows 2, as (180 - 60 + 59) / 60.
    const int secondsLeft = (Steps - stepsShown_ + StepsPerSecond - 1) / StepsPerSecond;
    countdown_->setString(std::to_string(secondsLeft));
    const float share = static_cast<float>(stepsShown_) / Steps;
    progress_->setContentSize({BarSize.width * share, BarSize.height});
}

void PlaceholderVideo::onEnter() {
    ColorLayer::onEnter();

    auto* touches = make<TouchListener>();
    touches->swallows = true;
    touches->onBegan = [](Touch&, Event&) { return true; };
    touches->onEnded = [this](Touch& touch, Event&) {
        const Rect button = skipButton_->getBoundingBox();
        // A touch must both start and end on the button, so sliding onto it or off it doesn't
        // skip.
        if (button.contains(touch.getStartLocation()) && button.contains(touch.getLocation())) {
            close(false);
        }
    };

    auto* keys = make<KeyListener>();
    keys->onPressed = [](Key, Event& event) { event.stopPropagation(); };
    keys->onReleased = [this](Key key, Event& event) {
        event.stopPropagation();
        // Closes on the release, since closing on the press would remove this listener and let the
        // release through to the game.
        if (key == Key::Back) {
            close(false);
        }
    };

    // A fixed priority, because the game has such listeners too and they outrank every node's.
    listeners_ = {touches, keys};
    for (Listener* listener : listeners_) {
        events().addListenerWithPriority(listener, BeforeEveryoneElse);
    }
}

void PlaceholderVideo::onExit() {
    // The listeners capture this layer, so they must not outlast its time on the stage. The list
    // is emptied as well, ready for another onEnter().
    for (Listener* listener : std::exchange(listeners_, {})) {
        events().removeListener(listener);
    }
    ColorLayer::onExit();
}

void PlaceholderVideo::close(bool watched) {
    // Taken out first, because the removal may destroy this layer; no member is touched after it.
    const Callback onClosed = std::move(onClosed_);
    removeFromParent();
    onClosed(watched);
}

} // namespace plugins
