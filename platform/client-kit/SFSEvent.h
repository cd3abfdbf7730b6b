#pragma once

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Sfs2X::Core {

/// A kind of event: one of the constants of `SFSEvent`.
using EventType = boost::shared_ptr<std::string>;
/// An event's values by key. Each key of each kind of event has one fixed type.
using EventParams = boost::shared_ptr<std::map<std::string, boost::shared_ptr<void>>>;

/// Something that happened on the connection.
class SFSEvent {
public:
    static const EventType CONNECTION;
    static const EventType CONNECTION_LOST;
    static const EventType EXTENSION_RESPONSE;
    static const EventType LOGIN;
    static const EventType LOGIN_ERROR;
    static const EventType LOGOUT;
    static const EventType PING_PONG;
    static const EventType ROOM_ADD;
    static const EventType ROOM_CREATION_ERROR;
    static const EventType ROOM_JOIN;
    static const EventType ROOM_JOIN_ERROR;
    static const EventType ROOM_REMOVE;
    static const EventType ROOM_VARIABLES_UPDATE;
    static const EventType USER_ENTER_ROOM;
    static const EventType USER_EXIT_ROOM;
    static const EventType USER_VARIABLES_UPDATE;

    const EventParams& Params() const { return params_; }

    /// Adds a parameter: a copy of a plain value, or a share of a kit object.
    template <typename T>
    SFSEvent& With(const std::string& key, T value) {
        return With(key, boost::make_shared<T>(std::move(value)));
    }
    template <typename T>
    SFSEvent& With(const std::string& key, boost::shared_ptr<T> object) {
        (*params_)[key] = std::move(object);
        return *this;
    }

private:
    EventParams params_ = boost::make_shared<EventParams::element_type>();
};

} // namespace Sfs2X::Core

namespace Sfs2X::Util {

/// The receiver of an event: a plain function, and a number that tells it what it is called for.
class DelegateOneArgument {
public:
    using Function = void (*)(std::uint64_t context, boost::shared_ptr<Core::SFSEvent> event);

    DelegateOneArgument(Function function, std::uint64_t context)
        : function_(function), context_(context) {}

    void operator()(const Core::SFSEvent& event) const {
        function_(context_, boost::make_shared<Core::SFSEvent>(event));
    }

private:
    Function function_;
    std::uint64_t context_;
};

} // namespace Sfs2X::Util
