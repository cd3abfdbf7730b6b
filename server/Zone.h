#pragma once

#include "server/Lobby.h"
#include "server/Options.h"
#include "server/RateLimit.h"
#include "server/Records.h"
#include "server/Session.h"
#include "wire/Value.h"

#include <optional>
#include <string>

namespace server {

/// The server without its sockets: it logs clients in and out, and hands each message to the
/// records, the lobby or the sender's room. A message that makes no sense is ignored.
class Zone {
public:
    explicit Zone(const Options& options)
        : options_(options), records_(options.database), lobby_(options),
          registrations_(options.limits.registrationsPerAddress, options.limits.addressWindow) {}

    void receive(Session& sender, const wire::Object& message);
    /// Logs the client out; call it before the session goes.
    void remove(Session& session);
    /// Forgets what the clients of each address did before the window of their limits.
    void forgetOld();

private:
    enum class LoginError { WrongZone = 1, WrongCredentials = 2, AlreadyIn = 3, Unavailable = 4 };

    void logIn(Session& sender, const wire::Object& message);
    void refuseLogin(Session& sender, LoginError error, const std::string& reason);
    void runCommand(Session& sender, const std::string& command, const wire::Object& params);
    void setUserVariables(Session& sender, const wire::Object& variables);
    void receiveInRoom(Session& sender, const wire::Object& message);
    /// Who the records say that a player is, or nothing for a client that has no record at hand.
    std::optional<Identity> findIdentity(const Session& player);

    const Options& options_;
    Records records_;
    Lobby lobby_;
    RateLimit registrations_;
};

} // namespace server
