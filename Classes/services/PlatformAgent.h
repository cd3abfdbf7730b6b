#pragma once

#include "engine/core/Handle.h"
#include "plugins/Protocols.h"

namespace vorlisk {

/// The game's access to the device that it runs on.
class PlatformAgent {
public:
    static PlatformAgent* getInstance();

    /// What the last probe found. The first is made with the agent.
    bool isConnected() const { return connected_; }
    void tryConnect();

    /// Pixels to a density-independent pixel.
    float getDipScale() const { return platform_->getMainScreenScale(); }
    std::string getVersionCode() const { return platform_->getVersionCode(); }
    std::string getSHA1CertFingerprint() const { return platform_->getCertificateFingerprint(); }
    void sendFeedback(const std::string& text) const { platform_->sendFeedback(text); }
    void exitApplication() const;

private:
    PlatformAgent();

    engine::Handle<plugins::PlatformProtocol> platform_;
    bool connected_ = false;
};

} // namespace vorlisk
