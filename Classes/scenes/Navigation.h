#pragma once

#include "engine/scene/Scene.h"

/// The ways from one screen to another. Every change of screen goes through here.
namespace vorlisk {

/// Fades to the scene, unless the game is already on its way back to the loading screen.
void changeScreen(engine::Scene* scene);

void goHome();

/// Starts over with a fresh loading screen, which is the only way onto the server.
void restartAtLoadingScreen();

/// What a screen does when it hears of a lost connection. The message stays in front of whatever
/// dialog or screen comes next; closing it disconnects and starts over.
void reportLostConnection();

} // namespace vorlisk
