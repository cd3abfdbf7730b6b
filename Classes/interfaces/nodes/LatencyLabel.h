#pragma once

#include "QXCreateInstance.h"
#include "common/ListensOnStage.h"
#include "engine/ui/Text.h"

namespace vorlisk {

/// Shows the round trip to the game server.
class LatencyLabel : public ListensOnStage<engine::Text> {
public:
    static LatencyLabel* create() { return qx::createInstance<LatencyLabel>(); }

    bool init() override;
    void onEnter() override;

    void updateLatency();
    void updateLatency(int milliseconds);
    void onPingPong(int milliseconds) { updateLatency(milliseconds); }
};

} // namespace vorlisk
