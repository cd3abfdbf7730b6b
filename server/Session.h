#pragma once

#include "wire/Value.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace server {

/// One client, from its connection to the end of that. A subclass carries the bytes.
class Session {
public:
    using Clock = std::chrono::steady_clock;

    /// `address` is where the client connects from, as a text.
    explicit Session(int id, std::string address = "") : id_(id), address_(std::move(address)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    virtual ~Session() = default;

    virtual void sendFrame(std::string_view frame) = 0;
    /// Ends the connection. The session stays valid until the present message has been handled.
    virtual void drop(const std::string& reason) = 0;

    void send(const wire::Object& message);

    int getId() const { return id_; }
    const std::string& getAddress() const { return address_; }
    /// Empty for an anonymous client.
    const std::string& getName() const { return name_; }
    bool isLoggedIn() const { return loggedIn_; }
    /// Whether the client is logged in under a registered name.
    bool isPlayer() const { return !name_.empty(); }
    /// How long the client has gone without a login under a name. An anonymous login, which only
    /// leads to one, does not stop the clock.
    Clock::duration getTimeWithoutName() const;

    void logIn(const std::string& name);
    void logOut();

    /// Takes over the variables that are within the limits, and returns those.
    wire::Object setVariables(const wire::Object& variables);
    /// The user as other clients see it.
    wire::Object describe(int seat) const;

    /// Each counts one more and returns the total. A logout does not reset them.
    int countFailedLogin() { return ++failedLogins_; }
    int countRegistration() { return ++registrations_; }

private:
    const int id_;
    const std::string address_;
    std::string name_;
    bool loggedIn_ = false;
    std::optional<Clock::time_point> unnamedSince_ = Clock::now();
    wire::Object variables_;
    int failedLogins_ = 0;
    int registrations_ = 0;
};

/// The message that carries a reply to a command, or passes a command on.
wire::Object makeExtensionMessage(const std::string& command, wire::Object params);

/// Whether the value is a text that is neither empty nor longer than a name may be.
bool isName(const wire::Value& value);

} // namespace server
