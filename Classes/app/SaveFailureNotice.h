#pragma once

#include "QXNodeUtils.h"
#include "engine/core/Handle.h"
#include "interfaces/dialogs/PopupDialog.h"

namespace engine {
struct SaveFailure;
}

namespace vorlisk {

/// Tells the player in a popup when their data can't be saved, who would otherwise find out only at
/// the next start, with their progress gone.
class SaveFailureNotice {
public:
    SaveFailureNotice();

private:
    void tell(const engine::SaveFailure& failure);

    qx::UniqueListener listener_;
    /// The files of one folder tend to fail together, and one popup says it for all of them.
    engine::Handle<PopupDialog> shown_;
};

} // namespace vorlisk
