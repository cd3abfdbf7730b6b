#pragma once

#include "engine/core/Handle.h"
#include "engine/input/Events.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace vorlisk {
class Player;
class Robot;
} // namespace vorlisk

namespace test {

/// What the player is looking at, other dialogs than the match's own aside.
enum class Place {
    /// A change of screen.
    Between,
    Loading,
    Home,
    Selection,
    Search,
    // The match
    Versus,
    Waiting,
    Countdown,
    Round,
    Result,
};

std::ostream& operator<<(std::ostream& out, Place place);

Place getPlace();

/// Plays the game of this process as a person would: by taps and keys alone.
class Person {
public:
    Person();
    ~Person();

    // Single moves, for the condition of a loop that steps. Each does nothing at the wrong moment.

    /// Presses the keys of one step towards the star, along the level's guidance for the bot.
    void climb();
    /// Tries to get rid of the dialog in front. False when there is none.
    bool closeDialog();
    /// Closes, cancels or leaves whatever is in the way, and plays a match that can't be left.
    void headHome();
    /// On the home screen, with no dialog over it.
    bool isHome() const;

    // Whole errands, played with an infinitely fast network. False when game time ran out.

    [[nodiscard]] bool goHome(float gameSeconds = 400);
    /// Taps a node once it is there and no screen or dialog is coming or going.
    [[nodiscard]] bool press(std::string_view nodeName, float gameSeconds = 20);
    /// From anywhere, by way of the home screen and with the current character.
    [[nodiscard]] bool startSearch();

private:
    void hold(std::optional<engine::Key> arrow);

    engine::Handle<vorlisk::Player> climber_;
    /// A bot off stage, which is put in the climber's place and asked what it would do.
    engine::Handle<vorlisk::Robot> adviser_;
    std::optional<engine::Key> heldArrow_;
};

} // namespace test
