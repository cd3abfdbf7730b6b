#pragma once

#include "engine/ui/Text.h"

namespace vorlisk {

/// The nodes of a layout that make up a bar. The fill is anchored at the track's left end.
struct ProgressBar {
    const engine::Node* track;
    engine::Node* fill;
    engine::Text* label;
};

/// Writes "done/required" and sizes the fill, which stays within its track whatever the numbers.
void showProgress(const ProgressBar& bar, int done, int required);

} // namespace vorlisk
