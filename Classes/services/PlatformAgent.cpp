#include "services/PlatformAgent.h"

#include "Settings.h"
#include "engine/scene/Stage.h"

namespace vorlisk {

PlatformAgent* PlatformAgent::getInstance() {
    static PlatformAgent instance;
    return &instance;
}

PlatformAgent::PlatformAgent() : platform_(engine::make<plugins::PlatformProtocol>()) {
    tryConnect();
}

void PlatformAgent::tryConnect() {
    connected_ = platform_->isConnected(settings::ProbeHost);
}

void PlatformAgent::exitApplication() const {
    platform_->finishActivity();
    engine::stage().end();
}

} // namespace vorlisk
