/*
 * Ties a named protocol to its peer, and clears its pending replies when the two part.
 */
#include "plugins/Protocol.h"

#include "engine/core/Assert.h"

namespace plugins {

Protocol::~Protocol() {
    disconnect();
}

void Protocol::connect(std::string name, std::unique_ptr<Peer> peer) {
    // Must come before the new name is set, because it forgets the replies kept under the old one.
    disconnect();
    name_ = std::move(name);
    peer_ = std::move(peer);
}

void Protocol::disconnect() {
    if (peer_) {
        replies().forget(name_);
        peer_.reset();
    }
}

std::int64_t Protocol::wrap(Replies::Callback callback) const {
    // Handles start at 1, so 0 matches no waiting callback.
    return peer_ ? replies().expectAnswer(name_, std::move(callback)) : 0;
}

Result Protocol::callPeer(const std::string& method, const Parameters& parameters,
                          Result zero) const {
    Result result = zero;
    if (peer_) {
        peer_->call(method, parameters, result);
    }
    // call() unpacks this with std::get, which throws on any other kind.
    return ENGINE_ASSERT(result.index() == zero.index()) ? result : zero;
}

} // namespace plugins
