/*
 * Gives plugins a peer that spells each call as text, notes it in the test and answers it from the
 * test's tables. A test fills those tables before the code under test asks, then compares the
 * calls. The recorders hold only a reference to the test, so it must outlive them.
 */
#include "RecordingTest.h"

#include "plugins/Manager.h"

#include <fmt/format.h>

namespace test {
namespace {

// The spelling keeps the kinds apart: an int 2 reads 2, a 64-bit 2 reads 2L and a text reads '2'.
struct Spell {
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(std::int64_t number) const { return std::to_string(number) + 'L'; }
    std::string operator()(const std::string& text) const { return "'" + text + "'"; }
    std::string operator()(const plugins::StringMap& map) const {
        std::vector<std::string> entries;
        for (const auto& [key, value] : map) {
            entries.push_back(key + '=' + value);
        }
        return fmt::format("{{{}}}", fmt::join(entries, " "));
    }
};

} // namespace

class RecordingTest::Recorder : public plugins::Peer {
public:
    explicit Recorder(RecordingTest& test) : test_(test) {}

    void call(const std::string& method, const plugins::Parameters& parameters,
              plugins::Result& result) override {
        std::vector<std::string> spelt;
        for (const plugins::Parameter& parameter : parameters) {
            spelt.push_back(std::visit(Spell(), parameter));
            // A call without a 64-bit parameter leaves the earlier handle in place; of several,
            // the last one stays.
            if (const auto* handle = std::get_if<std::int64_t>(&parameter)) {
                test_.lastHandle = *handle;
            }
        }
        const std::string call = fmt::format("{}({})", method, fmt::join(spelt, ", "));
        test_.calls_.push_back(call);
        // The whole call is looked up after the bare name, so the more specific entry wins. With
        // neither, the result stays as it was passed in.
        for (const std::string& key : {method, call}) {
            if (test_.results.contains(key)) {
                result = test_.results[key];
            }
        }
    }

    bool hasMethod(const std::string& method, const std::string& signature) override {
        return test_.signatures.contains(method + signature);
    }

private:
    RecordingTest& test_;
};

RecordingTest::RecordingTest() {
    plugins::manager().setPeerFactory([this](const std::string& name) {
        // Noted before the check, so that failed loads count too.
        peersMade.push_back(name);
        return missing.contains(name) ? nullptr : std::make_unique<Recorder>(*this);
    });
}

} // namespace test
