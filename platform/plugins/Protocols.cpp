/*
 * Turns typed requests into peer calls by name, passing each callback as the number that the peer
 * answers by.
 */
#include "plugins/Protocols.h"

#include "plugins/Manager.h"

namespace plugins {

void AdsProtocol::setResultListener(Replies::Listener listener) const {
    // It is disconnect() that removes the listener, and it does so only for a protocol that has a
    // peer.
    if (getPeer()) {
        replies().setListener(getName(), std::move(listener));
    }
}

void UserProtocol::configureDeveloperInfo(const StringMap& info) const {
    call("configureDeveloperInfo", {info});
}

void UserProtocol::login(Callback callback) const {
    call("login", {wrap(std::move(callback))});
}

void UserProtocol::logout(Callback callback) const {
    call("logout", {wrap(std::move(callback))});
}

std::int64_t UserProtocol::wrap(Callback callback) const {
    return Protocol::wrap(
        [callback = std::move(callback)](int code, const StringMap&, const std::string& message) {
            // The lambda around it is never empty, so the check in Replies can't tell that this
            // callback is.
            if (callback) {
                callback(code, message);
            }
        });
}

void ShareProtocol::share(const StringMap& info, Callback callback) const {
    // The handle goes last, where the desktop's peer looks for it.
    call("share", {info, wrap(std::move(callback))});
}

PlatformProtocol::PlatformProtocol() {
    // The peer may be null, and calls then yield their zeros.
    connect(Name, manager().makePeer(Name));
}

float PlatformProtocol::getMainScreenScale() const {
    // Callers divide by it, so a platform that can't tell counts as unscaled.
    const auto scale = call<float>("getMainScreenScale");
    return scale > 0 ? scale : 1;
}

std::string PlatformProtocol::getCertificateFingerprint() const {
    return call<std::string>("getSHA1CertFingerprint");
}

} // namespace plugins
