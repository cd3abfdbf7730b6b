#pragma once

namespace vorlisk {

/// Picks the sharpest set of pictures that is installed, and sets the engine's search paths and
/// content scale for it.
void chooseResources();

} // namespace vorlisk
