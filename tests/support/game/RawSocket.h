#pragma once

#include "wire/Frame.h"

#include <optional>
#include <string_view>
#include <utility>

namespace test {

/// A bare TCP socket on loopback, for playing a peer that breaks the rules. It sends no pings and
/// reads only when asked; a call that would block for a minute fails instead.
class RawSocket {
public:
    /// From `from`, which may be any address of the loopback network, such as 127.0.0.2.
    static RawSocket connect(int port, const char* from = "127.0.0.1");
    /// On a free port. With a backlog of 0, one unaccepted connection makes the next one hang.
    static RawSocket listen(int backlog = 8);

    RawSocket(RawSocket&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)), reader_(std::move(other.reader_)) {}
    ~RawSocket();

    int getPort() const;
    int getDescriptor() const { return descriptor_; }
    RawSocket accept() const;

    /// False once the peer has closed the connection.
    bool write(std::string_view bytes) const;
    bool send(const wire::Object& message) const { return write(wire::encodeFrame(message)); }
    /// Tells the peer that nothing more will come.
    void finishWriting() const;

    /// The next message, or nothing when the connection ends first.
    std::optional<wire::Object> receive();
    /// The next message of that type; earlier ones are skipped.
    std::optional<wire::Object> receive(std::string_view type);
    /// The next message that has already arrived in full.
    std::optional<wire::Object> poll();
    /// Reads on until the peer closes the connection; false if it never does.
    [[nodiscard]] bool waitForEnd();

private:
    explicit RawSocket(int descriptor);

    std::optional<wire::Object> read(int flags);

    int descriptor_;
    wire::FrameReader reader_;
    bool ended_ = false;
};

} // namespace test
