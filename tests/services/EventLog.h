/*
 * Listens for four custom events from its construction on and keeps a short text for each, in
 * order of arrival. take() hands the list over and leaves it empty, so an event is reported once.
 */
#pragma once

#include "engine/input/EventDispatcher.h"
#include "services/SocialEvents.h"

namespace test {

/// Notes the social events as they are dispatched, each with a "+" or "-" for its outcome.
class EventLog {
public:
    EventLog() {
        const auto success = [](const engine::CustomEvent& event) {
            return event.getPayload<vorlisk::SocialEventData>()->success ? "+" : "-";
        };
        listen("on_social_login", success);
        listen("on_social_logout", success);
        listen("on_social_change", [](const engine::CustomEvent&) { return ""; });
        listen("on_facebook_shared", [](const engine::CustomEvent& event) {
            return *event.getPayload<bool>() ? "+" : "-";
        });
    }

    std::vector<std::string> take() { return std::exchange(events_, {}); }

private:
    void listen(const std::string& name, const char* (*outcome)(const engine::CustomEvent&)) {
        // The name and the outcome function are copied into the listener, but the log itself is
        // held by pointer. It must stay alive and in place while these events are dispatched.
        const auto note = [=, this](engine::CustomEvent& event) {
            events_.push_back(name + outcome(event));
        };
        engine::events().addListenerWithPriority(engine::make<engine::CustomListener>(name, note),
                                                 -1);
    }

    std::vector<std::string> events_;
};

} // namespace test
