/*
 * Answers HTTP requests on the loopback interface from a table of complete responses. One thread
 * accepts connections and handles them one after another, while the test adds paths under the
 * mutex that both share. Connections stay open until the destructor closes them.
 */
#include "support/HttpServer.h"

#include "engine/core/Format.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace test {
namespace {

// Each extra header must bring its own line end, since the format only adds the blank line that
// closes the head.
std::string head(int status, std::size_t length, const std::string& headers = {}) {
    return engine::format("HTTP/1.1 %d Test\r\nConnection: close\r\nContent-Length: %d\r\n%s\r\n",
                          status, length, headers);
}

} // namespace

HttpServer::HttpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy could never reach this server.
    setenv("no_proxy", "127.0.0.1", true);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is still zero here, so the system picks a free one, and getsockname writes it back
    // into the same structure.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "HttpServer");
    }
    port_ = ntohs(address.sin_port);

    // Started last, when the listener works and the members that the thread uses exist.
    thread_ = std::thread([this] {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
            connections_.push_back(connection);
            answer(connection);
        }
    });
}

HttpServer::~HttpServer() {
    // Wakes the thread from accept, which then fails and ends the loop. Only after the join is it
    // certain that nobody else uses `connections_`, which has no lock.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    for (const int connection : connections_) {
        close(connection);
    }
}

std::string HttpServer::getUrl(const std::string& path) const {
    return engine::format("http://127.0.0.1:%d%s", port_, path);
}

std::string HttpServer::serve(const std::string& path, const std::string& body, int status) {
    return route(path, head(status, body.size()) + body);
}

std::string HttpServer::redirect(const std::string& path, const std::string& location) {
    return route(path, head(302, 0, "Location: " + location + "\r\n"));
}

std::string HttpServer::stall(const std::string& path) {
    // Promises 1000 bytes and sends 14, so the client keeps waiting for the rest.
    return route(path, head(200, 1000) + "only this much");
}

std::string HttpServer::route(const std::string& path, std::string response) {
    const std::lock_guard lock(mutex_);
    // A path that is set up again gets the new response.
    responses_[path] = std::move(response);
    return getUrl(path);
}

void HttpServer::answer(int connection) {
    std::string request;
    // Reads byte by byte up to the blank line that ends the head, or until the client closes. A
    // request body is left unread.
    for (char byte; !request.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) {
        request += byte;
    }
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;

    const std::lock_guard lock(mutex_);
    const std::string response = responses_.contains(path) ? responses_[path] : head(404, 0);
    // Without the flag, a client that has already gone would end the test program with SIGPIPE.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

} // namespace test
