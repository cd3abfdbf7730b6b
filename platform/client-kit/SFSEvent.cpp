/*
 * Creates the shared strings that stand for the kinds of event. `SmartFox` keys its delegates by
 * these pointers, which compare by identity and not by text, so a delegate is found only under the
 * very constant that is raised. They are set during static initialisation, so static initialisers
 * in other source files cannot rely on them.
 */
#include "client-kit/SFSEvent.h"

namespace Sfs2X::Core {

namespace {

// Each call allocates anew, so two calls with "login" would give two keys that never match.
EventType named(const char* name) {
    return boost::make_shared<std::string>(name);
}

} // namespace

const EventType SFSEvent::CONNECTION = named("connection");
const EventType SFSEvent::CONNECTION_LOST = named("connection lost");
const EventType SFSEvent::EXTENSION_RESPONSE = named("extension response");
const EventType SFSEvent::LOGIN = named("login");
const EventType SFSEvent::LOGIN_ERROR = named("login error");
const EventType SFSEvent::LOGOUT = named("logout");
const EventType SFSEvent::PING_PONG = named("ping pong");
const EventType SFSEvent::ROOM_ADD = named("room add");
const EventType SFSEvent::ROOM_CREATION_ERROR = named("room creation error");
const EventType SFSEvent::ROOM_JOIN = named("room join");
const EventType SFSEvent::ROOM_JOIN_ERROR = named("room join error");
const EventType SFSEvent::ROOM_REMOVE = named("room remove");
const EventType SFSEvent::ROOM_VARIABLES_UPDATE = named("room variables update");
const EventType SFSEvent::USER_ENTER_ROOM = named("user enter room");
const EventType SFSEvent::USER_EXIT_ROOM = named("user exit room");
const EventType SFSEvent::USER_VARIABLES_UPDATE = named("user variables update");

} // namespace Sfs2X::Core
