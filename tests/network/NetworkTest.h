#pragma once

#include "smartfox/SFBridge.h"
#include "smartfox/SFListeners.h"
#include "support/EngineTest.h"
#include "support/game/Messages.h"
#include "support/game/TestServer.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// The real bridge with a listener of every type, which notes each event as a line of text.
class NetworkTest : public EngineTest {
protected:
    NetworkTest();

    template <class Listener, class Callback>
    std::shared_ptr<Listener> listen(Callback callback) {
        const auto listener = std::make_shared<Listener>(callback);
        bridge.addListener(listener);
        return listener;
    }

    /// Delivers the answers to all that was sent, and hands over the events since the last call.
    std::vector<std::string> takeEvents();
    /// Sends a request and gives the parameters of the reply.
    sf::Params ask(const sf::IRequest& request);

    sf::Bridge& bridge = sf::Bridge::getInstance();
    std::vector<std::string> events;
    /// The parameters of the latest message of each command.
    std::map<std::string, sf::Params> received;
};

} // namespace test
