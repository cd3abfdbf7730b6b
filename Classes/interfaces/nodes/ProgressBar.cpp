/*
 * Shows progress as text and as the width of a fill, measured against the track's current size.
 */
#include "interfaces/nodes/ProgressBar.h"

#include "engine/core/Format.h"

namespace vorlisk {

void showProgress(const ProgressBar& bar, int done, int required) {
    bar.label->setString(engine::format("%d/%d", done, required));

    engine::Size size = bar.track->getContentSize();
    if (done < required) {
        // The division is reached only when 0 < done < required, so required cannot be zero there.
        // With 3 of 4 on a track 200 wide, the fill is 150.
        size.width =
            done > 0 ? size.width * static_cast<float>(done) / static_cast<float>(required) : 0;
    }
    bar.fill->setContentSize(size);
}

} // namespace vorlisk
