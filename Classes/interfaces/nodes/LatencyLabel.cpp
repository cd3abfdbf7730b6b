/*
 * Shows the latest latency in milliseconds, or a placeholder while there is none. Each ping reply
 * updates the text, and entering the stage reads the last value that the bridge holds.
 */
#include "interfaces/nodes/LatencyLabel.h"

#include "engine/core/Format.h"
#include "smartfox/SFBridge.h"

namespace vorlisk {
namespace {

constexpr const char* NotMeasured = "--";

} // namespace

bool LatencyLabel::init() {
    if (!Text::init()) {
        return false;
    }
    setString(NotMeasured);
    listeners_.on<sf::PingPongListener>([this](int milliseconds) { onPingPong(milliseconds); });
    return true;
}

void LatencyLabel::onEnter() {
    ListensOnStage::onEnter();
    updateLatency();
}

// A negative latency stands for no measurement, while zero is a real one and reads "0 ms".
void LatencyLabel::updateLatency() {
    if (const int latency = sf::Bridge::getInstance().getLatency(); latency >= 0) {
        updateLatency(latency);
    } else {
        setString(NotMeasured);
    }
}

void LatencyLabel::updateLatency(int milliseconds) {
    setString(engine::format("%d ms", milliseconds));
}

} // namespace vorlisk
