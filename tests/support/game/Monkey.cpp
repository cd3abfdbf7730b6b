/*
 * Feeds random touches, keys and background switches to the game, one call of act() per step. Each
 * call first serves what is under way, in the order background, held key, drag, and only then
 * counts down the pause to the next move. The draws come from one seeded engine, so their number
 * and order decide what a seed plays. A move that outlasts a step leaves its state in an optional
 * or a counter, which later calls use up or letGo() clears.
 */
#include "support/game/Monkey.h"

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "support/Driver.h"

#include <iterator>
#include <sstream>
#include <vector>

namespace test {

using namespace engine;

namespace {

/// The longest pause between two moves, and the longest drag, key press and stay in the
/// background, in steps.
constexpr int MaxWait = 30;
constexpr int MaxDragSteps = 40;
constexpr int MaxKeySteps = 90;
constexpr int MaxBackgroundSteps = 3;

/// Of 1000 moves.
constexpr int BackgroundShare = 5;
constexpr int PerMille = 1000;

/// Either of two fingers, since a handler may follow the first one only.
constexpr int Fingers = 2;

/// Tapping anywhere, tapping a button, dragging and pressing a key, each as likely.
constexpr int MoveKinds = 4;
/// How far beyond the edges a finger may land, as on a real screen's border, in screens.
constexpr float BeyondTheEdge = 0.05f;

constexpr Key Keys[] = {Key::Back, Key::Left, Key::Right, Key::Up, Key::Down, Key::A};

// Searches the overlay too, and the running scene only if there is one. The pointers own nothing
// and are meant for use before the tree changes.
std::vector<const Node*> findButtons() {
    std::vector<const Node*> buttons;
    const auto consider = [&](const Node& node) {
        if (const auto* button = dynamic_cast<const Button*>(&node);
            button && button->isVisibleInTree() && button->isEnabled()) {
            buttons.push_back(button);
        }
    };
    if (Scene* scene = stage().getRunningScene()) {
        scene->forEachInTree(consider);
    }
    stage().getOverlay().forEachInTree(consider);
    return buttons;
}

} // namespace

void Monkey::act() {
    ++stepsIn_[getPlace()];
    // In the background the key, the drag and the pause stand still. With backgroundSteps_ at 1
    // the next call brings the game back, and play goes on in the call after that.
    if (backgroundSteps_ > 0) {
        if (--backgroundSteps_ == 0) {
            application().enterForeground();
        }
        return;
    }
    if (heldKey_ && --keySteps_ <= 0) {
        events().dispatchKeyReleased(*std::exchange(heldKey_, std::nullopt));
    }
    // A drag returns before the pause is touched but a held key does not, so taps and drags also
    // happen while a key is down.
    if (drag_) {
        return continueDrag();
    }
    if (wait_-- <= 0) {
        startMove();
        wait_ = pick(MaxWait);
    }
}

std::string Monkey::describeVisits() const {
    std::ostringstream visits;
    // The map sorts by Place, so the text follows the enum and not the order of the visits.
    for (const auto& [place, steps] : stepsIn_) {
        visits << place << ' ' << steps / StepsPerSecond << ' ';
    }
    return visits.str();
}

void Monkey::letGo() {
    // The game comes back first, so that the release and the cancellation reach it in the
    // foreground.
    if (backgroundSteps_ > 0) {
        backgroundSteps_ = 0;
        application().enterForeground();
    }
    if (heldKey_) {
        events().dispatchKeyReleased(*std::exchange(heldKey_, std::nullopt));
    }
    if (drag_) {
        events().dispatchTouch(TouchPhase::Cancelled, drag_->finger, drag_->to);
        drag_.reset();
    }
}

void Monkey::startMove() {
    ++moves_;
    if (pick(PerMille) < BackgroundShare) {
        return goToTheBackground();
    }
    switch (pick(MoveKinds)) {
    case 0:
        return tapSomewhere();
    case 1:
        return tapAButton();
    case 2:
        return startDrag();
    default:
        return pressAKey();
    }
}

Vec2 Monkey::pickLocation() {
    const Size size = stage().getWindowSize();
    // Fractions from -0.05 to 1.05 of the window: a width of 800 gives x from -40 to 840. The
    // braces below make sure that x is drawn before y.
    std::uniform_real_distribution<float> across(-BeyondTheEdge, 1 + BeyondTheEdge);
    return {across(random_) * size.width, across(random_) * size.height};
}

void Monkey::tapSomewhere() {
    // In this order, so that a seed gives the same moves.
    const Vec2 location = pickLocation();
    tap(pick(Fingers), location);
}

void Monkey::tapAButton() {
    const std::vector<const Node*> buttons = findButtons();
    if (buttons.empty()) {
        return tapSomewhere();
    }
    tap(0, centerOf(*buttons[pick(static_cast<int>(buttons.size()))]));
}

void Monkey::tap(int finger, Vec2 location) {
    events().dispatchTouch(TouchPhase::Began, finger, location);
    events().dispatchTouch(TouchPhase::Ended, finger, location);
}

void Monkey::startDrag() {
    drag_ = Drag{pickLocation(), pickLocation(), pick(Fingers), 1 + pick(MaxDragSteps)};
    events().dispatchTouch(TouchPhase::Began, drag_->finger, drag_->from);
}

void Monkey::continueDrag() {
    Drag& drag = *drag_;
    ++drag.taken;
    // taken has already gone up, so with 4 steps the finger moves to 1/4, 1/2 and 3/4 of the way
    // and is lifted at the end. With 1 step the first call lifts it.
    const Vec2 location = drag.from + (drag.to - drag.from) * float(drag.taken) / float(drag.steps);
    const bool isLast = drag.taken >= drag.steps;
    events().dispatchTouch(isLast ? TouchPhase::Ended : TouchPhase::Moved, drag.finger, location);
    if (isLast) {
        drag_.reset();
    }
}

void Monkey::pressAKey() {
    const Key key = Keys[pick(static_cast<int>(std::size(Keys)))];
    // One key is held at a time, and even the same key is released before it is pressed again.
    if (heldKey_) {
        events().dispatchKeyReleased(*heldKey_);
    }
    heldKey_ = key;
    keySteps_ = 1 + pick(MaxKeySteps);
    events().dispatchKeyPressed(key);
}

void Monkey::goToTheBackground() {
    application().enterBackground();
    backgroundSteps_ = 1 + pick(MaxBackgroundSteps);
}

} // namespace test
