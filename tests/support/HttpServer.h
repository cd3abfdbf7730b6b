#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// A real web server on a free port of the loopback interface. A path that it hasn't been told
/// about is a 404.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    std::string getUrl(const std::string& path) const;

    /// Each of these sets up a path such as "/avatar.png", and gives its whole address.
    std::string serve(const std::string& path, const std::string& body, int status = 200);
    std::string redirect(const std::string& path, const std::string& location);
    /// Begins an answer and never finishes it.
    std::string stall(const std::string& path);

private:
    std::string route(const std::string& path, std::string response);
    void answer(int connection);

    int listener_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::string> responses_;
    /// They stay open until the server goes, which is what makes a stall.
    std::vector<int> connections_;
    std::thread thread_;
};

} // namespace test
