#pragma once

/// The kinds of message, as they stand under a message's key "type". A reply has the type of its
/// request. docs/protocol.md gives the other keys of each.
namespace wire::type {

constexpr char Ping[] = "ping";
constexpr char Login[] = "login";
constexpr char Logout[] = "logout";
constexpr char Extension[] = "extension";
constexpr char JoinRoom[] = "joinRoom";
constexpr char RoomVariables[] = "roomVariables";
constexpr char UserVariables[] = "userVariables";

// Sent only by a client.
constexpr char LeaveRoom[] = "leaveRoom";
constexpr char RoomPassword[] = "roomPassword";

// Sent only by the server.
constexpr char LoginError[] = "loginError";
constexpr char RoomAdd[] = "roomAdd";
constexpr char RoomState[] = "roomState";
constexpr char RoomRemove[] = "roomRemove";
constexpr char RoomCreationError[] = "roomCreationError";
constexpr char RoomJoinError[] = "roomJoinError";
constexpr char UserEnter[] = "userEnter";
constexpr char UserExit[] = "userExit";

} // namespace wire::type
