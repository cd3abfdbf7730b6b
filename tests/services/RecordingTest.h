#pragma once

#include "plugins/Peer.h"
#include "support/EngineTest.h"

#include <set>

namespace test {

/// A test in which every plugin has a peer that writes down its calls.
class RecordingTest : public EngineTest {
protected:
    using Calls = std::vector<std::string>;

    RecordingTest();

    /// The calls since the last time, written with their kinds: `name('text', 1, 2L, true, {k=v})`.
    Calls takeCalls() { return std::exchange(calls_, {}); }

    /// What a method returns, by its whole call or else by its name.
    std::map<std::string, plugins::Result> results;
    /// Methods followed by their Java signatures, for those who ask.
    std::set<std::string> signatures;
    /// Plugins that fail to load.
    std::set<std::string> missing;
    /// The name of the plugin, for each time that a peer was asked for.
    std::vector<std::string> peersMade;
    std::int64_t lastHandle = 0;

private:
    class Recorder;

    Calls calls_;
};

} // namespace test
