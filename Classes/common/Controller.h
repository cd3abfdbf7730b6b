#pragma once

#include "engine/core/Handle.h"
#include "engine/input/Listeners.h"

namespace vorlisk {

/// Turns touches and keys into the player's commands. A drag or an arrow key steers, which the
/// match polls; an upward flick jumps and a double tap attacks, which it is told at once.
class Controller {
public:
    using Callback = std::function<void()>;

    Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    ~Controller();

    void initialize();
    void deinitialize();
    void setEnabled(bool enabled);
    /// Forgets the steering and the taps.
    void reset();

    void setAttackCallback(Callback callback) { attackCallback_ = std::move(callback); }
    void setJumpCallback(Callback callback) { jumpCallback_ = std::move(callback); }

    /// The x that the player is to run to.
    float getDestinationPosition() const { return steering_.destination; }
    bool isSwipingLeft() const { return steering_.swipe == Swipe::Left; }
    bool isSwipingRight() const { return steering_.swipe == Swipe::Right; }

    /// One touch steers at a time. Both give false while another one does.
    bool registerMovementTouch(const engine::Touch* touch);
    bool deregisterMovementTouch(const engine::Touch* touch);

private:
    using Touches = std::vector<engine::Touch*>;

    enum class Swipe { None, Left, Right };

    struct Steering {
        float destination = 0;
        Swipe swipe = Swipe::None;
        /// Only ever compared.
        const engine::Touch* touch = nullptr;
    };

    /// A touch that may yet become the first half of a double tap.
    struct Tap {
        engine::Handle<engine::Touch> touch;
        float time;
    };

    void update(float dt);
    void onTouchesBegan(const Touches& touches);
    void onTouchesMoved(const Touches& touches);
    void onTouchesEnded(const Touches& touches);
    void onKeyPressed(engine::Key key);
    void onKeyReleased(engine::Key key);
    bool isSecondTap(const engine::Touch* touch) const;
    void forgetTap(const engine::Touch* touch);
    bool isSteeredByAnother(const engine::Touch* touch) const;

    bool initialized_ = false;
    float elapsed_ = 0;
    Steering steering_;
    std::vector<Tap> pendingTaps_;
    engine::Handle<engine::KeyListener> keyListener_;
    engine::Handle<engine::MultiTouchListener> touchListener_;
    Callback attackCallback_;
    Callback jumpCallback_;
};

} // namespace vorlisk
