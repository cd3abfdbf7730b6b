/*
 * Keeps one client's login state, its variables and the clock that limits how long it may go
 * without a name. The clock runs from construction, stops at a login under a name and starts
 * afresh when a player logs out.
 */
#include "server/Session.h"

#include "server/Options.h"
#include "wire/Frame.h"
#include "wire/Protocol.h"

#include <utility>

namespace server {

void Session::send(const wire::Object& message) {
    sendFrame(wire::encodeFrame(message));
}

Session::Clock::duration Session::getTimeWithoutName() const {
    return unnamedSince_ ? Clock::now() - *unnamedSince_ : Clock::duration::zero();
}

void Session::logIn(const std::string& name) {
    name_ = name;
    loggedIn_ = true;
    if (isPlayer()) {
        unnamedSince_.reset();
    }
}

void Session::logOut() {
    // Checked before the name is cleared, since the name is what makes a player. An anonymous
    // logout leaves the clock running, so it gains no time.
    if (isPlayer()) {
        unnamedSince_ = Clock::now();
    }
    name_.clear();
    variables_ = {};
    loggedIn_ = false;
}

wire::Object Session::setVariables(const wire::Object& variables) {
    wire::Object accepted;
    for (const auto& [name, value] : variables.getMembers()) {
        const bool small = !value.getIf<wire::Array>() && !value.getIf<wire::Object>() &&
                           value.asText().size() <= MaxNameBytes;
        // A known name can be overwritten even when the table is full. Variables stored earlier in
        // this loop count too, so with one place left, the first of two new names gets it.
        const bool fits =
            variables_.contains(name) || variables_.getMembers().size() < MaxUserVariables;
        if (isName(name) && small && fits) {
            variables_.set(name, value);
            accepted.set(name, value);
        }
    }
    return accepted;
}

wire::Object Session::describe(int seat) const {
    return {{"id", id_}, {"name", name_}, {"seat", seat}, {"variables", variables_}};
}

wire::Object makeExtensionMessage(const std::string& command, wire::Object params) {
    wire::Object message{{"type", wire::type::Extension}, {"cmd", command}};
    message.append("params", std::move(params));
    return message;
}

bool isName(const wire::Value& value) {
    return !value.asText().empty() && value.asText().size() <= MaxNameBytes;
}

} // namespace server
