/*
 * Recomputes a colour matrix lazily: a changed value only marks its own part, and updateMatrix
 * rebuilds the marked parts before multiplying all four.
 */
#include "QXHsvProtocol.h"

#include <utility>

namespace qx {

void HsvProtocol::change(Adjustment& adjustment, float value) {
    if (std::exchange(adjustment.value, value) != value) {
        adjustment.dirty = dirty_ = true;
    }
}

bool HsvProtocol::updateMatrix() {
    if (!std::exchange(dirty_, false)) {
        return false;
    }
    combined_ = {};
    for (Adjustment* adjustment : {&hue_, &saturation_, &brightness_, &contrast_}) {
        if (std::exchange(adjustment->dirty, false)) {
            adjustment->matrix = adjustment->createMatrix(adjustment->value);
        }
        // The newer factor goes on the left, giving contrast * brightness * saturation * hue.
        combined_ = adjustment->matrix * combined_;
    }
    return true;
}

} // namespace qx
