#pragma once

#include "wire/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

/// A frame is a big-endian length of this many bytes, followed by one MessagePack map.
constexpr std::size_t HeaderBytes = 4;
constexpr std::size_t MaxBodyBytes = 256 * 1024;
/// How deep maps and arrays may nest, the message itself included.
constexpr std::size_t MaxDepth = 8;

/// The whole frame of a message, length included.
std::string encodeFrame(const Object& message);

/// The message in a frame's body, or nothing if the body is not one that the protocol allows.
std::optional<Object> decodeBody(std::string_view body);

/// Cuts a stream of bytes into messages, however the bytes were split on their way.
class FrameReader {
public:
    void append(std::string_view bytes);

    /// The next message, or nothing while it is incomplete or once the stream is broken.
    std::optional<Object> next();

    /// How long the frame of the last message was.
    std::size_t getLastFrameBytes() const { return lastFrameBytes_; }
    /// A stream cannot recover from an oversized or undecodable frame.
    bool isBroken() const { return broken_; }

private:
    std::string buffer_;
    std::size_t consumed_ = 0;
    std::size_t lastFrameBytes_ = 0;
    bool broken_ = false;
};

} // namespace wire
