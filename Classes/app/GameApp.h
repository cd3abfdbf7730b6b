#pragma once

#include "app/SaveFailureNotice.h"
#include "engine/app/Application.h"

namespace vorlisk {

/// The game as its host sees it: the start-up, and the way to the background and back. A host makes
/// one, and then drives it through `engine::application()`.
class GameApp : private engine::Application {
public:
    /// Of the window, and of the folder for the player's data.
    static constexpr const char* Name = "vorlisk";

    GameApp() = default;
    ~GameApp() override;

private:
    void chooseContextAttributes() override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    void configureEngine();
    void registerLoaders();

    SaveFailureNotice saveFailureNotice_;
};

} // namespace vorlisk
