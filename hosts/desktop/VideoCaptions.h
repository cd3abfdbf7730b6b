#pragma once

namespace desktop {

/// Makes the placeholder video, which knows nothing of the game, speak the game's language.
void translateVideoCaptions();

} // namespace desktop
