#pragma once

#include "common/ServerListeners.h"

namespace vorlisk {

/// Makes a node class hear the game server for just as long as it is on stage. The class fills
/// `listeners_` when it is initialised.
template <class Base>
class ListensOnStage : public Base {
public:
    void onEnter() override {
        Base::onEnter();
        listeners_.start();
    }

    void onExit() override {
        listeners_.stop();
        Base::onExit();
    }

protected:
    ServerListeners listeners_;
};

} // namespace vorlisk
