/*
 * Opens IPv4 sockets on loopback and exchanges framed messages over them. Sending is a single
 * system call; receiving feeds chunks to a frame reader until a whole message comes out, and
 * surplus bytes wait there for the next call. When no message comes, ended_ tells the end of the
 * connection from a mere timeout.
 */
#include "support/game/RawSocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace test {

namespace {

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)},
            .sin_zero = {}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

} // namespace

RawSocket::RawSocket(int descriptor) : descriptor_(descriptor) {
    // The limits hold for each system call, not for a whole message. A descriptor of -1 from a
    // failed accept gets here too: setting the options then has no effect, and the destructor
    // closes nothing.
    const timeval patience{.tv_sec = 60, .tv_usec = 0};
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

RawSocket::~RawSocket() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

RawSocket RawSocket::connect(int port, const char* from) {
    RawSocket result(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in source = loopback(0);
    EXPECT_EQ(inet_pton(AF_INET, from, &source.sin_addr), 1) << from;
    // Binding before connecting sets the address that the peer sees; port 0 lets the system pick a
    // port.
    EXPECT_EQ(bind(result.descriptor_, generic(source), sizeof source), 0) << from;
    sockaddr_in address = loopback(port);
    EXPECT_EQ(::connect(result.descriptor_, generic(address), sizeof address), 0);
    return result;
}

RawSocket RawSocket::listen(int backlog) {
    RawSocket result(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address = loopback(0);
    EXPECT_EQ(bind(result.descriptor_, generic(address), sizeof address), 0);
    EXPECT_EQ(::listen(result.descriptor_, backlog), 0);
    return result;
}

int RawSocket::getPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(descriptor_, generic(address), &size);
    return ntohs(address.sin_port);
}

RawSocket RawSocket::accept() const {
    return RawSocket(::accept(descriptor_, nullptr, nullptr));
}

bool RawSocket::write(std::string_view bytes) const {
    // A partial send counts as a failure. MSG_NOSIGNAL gives an error on a closed connection,
    // where SIGPIPE would by default end the process.
    return ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void RawSocket::finishWriting() const {
    shutdown(descriptor_, SHUT_WR);
}

std::optional<wire::Object> RawSocket::receive() {
    return read(0);
}

std::optional<wire::Object> RawSocket::receive(std::string_view type) {
    auto message = receive();
    while (message && (*message)["type"].asText() != type) {
        message = receive();
    }
    return message;
}

std::optional<wire::Object> RawSocket::poll() {
    return read(MSG_DONTWAIT);
}

bool RawSocket::waitForEnd() {
    while (receive()) {
    }
    return ended_;
}

std::optional<wire::Object> RawSocket::read(int flags) {
    // One chunk can hold several messages, so those already buffered go first. A message of 10000
    // bytes needs at least three chunks.
    auto message = reader_.next();
    for (std::array<char, 4096> chunk; !message; message = reader_.next()) {
        const ssize_t size = recv(descriptor_, chunk.data(), chunk.size(), flags);
        if (size <= 0) {
            // A timeout or, in poll(), an empty socket leaves this false, which is how
            // waitForEnd() can fail.
            ended_ = size == 0 || errno == ECONNRESET;
            break;
        }
        reader_.append({chunk.data(), static_cast<std::size_t>(size)});
    }
    return message;
}

} // namespace test
