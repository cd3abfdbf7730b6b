#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Events.h"
#include "support/game/Person.h"

#include <map>
#include <optional>
#include <random>
#include <string>

namespace test {

/// Plays the game of this process as nobody would: taps anywhere, drags, holds keys and sends the
/// game to the background, all drawn from its own seeded random engine. It never looks at what is
/// on screen, except to aim half of its taps at buttons, which a blind tap seldom hits.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    /// What it does in one step: nothing most of the time, the next event of a move it is in the
    /// middle of, or the start of a new move.
    void act();

    /// Lifts its finger and releases its key, so that a person can take over.
    void letGo();

    int getMoves() const { return moves_; }
    /// Where it has been, as "Home 120 Search 30 ...", in seconds of game time.
    std::string describeVisits() const;

private:
    struct Drag {
        engine::Vec2 from;
        engine::Vec2 to;
        int finger = 0;
        int steps = 0;
        int taken = 0;
    };

    void startMove();
    void tapSomewhere();
    void tapAButton();
    void tap(int finger, engine::Vec2 location);
    void startDrag();
    void pressAKey();
    void goToTheBackground();
    void continueDrag();

    int pick(int choices) { return std::uniform_int_distribution(0, choices - 1)(random_); }
    engine::Vec2 pickLocation();

    std::mt19937 random_;
    std::map<Place, int> stepsIn_;
    int wait_ = 0;
    int moves_ = 0;
    std::optional<Drag> drag_;
    std::optional<engine::Key> heldKey_;
    int keySteps_ = 0;
    int backgroundSteps_ = 0;
};

} // namespace test
