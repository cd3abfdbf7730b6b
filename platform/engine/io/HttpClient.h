#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace engine {

struct HttpResponse {
    /// Whether a whole answer arrived, whatever its status.
    bool succeeded = false;
    int status = 0;
    std::string body;
};

/// Fetches http and https addresses, each on a thread of its own. It follows redirects within
/// those two schemes, and verifies certificates.
class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse& response)>;

    static constexpr std::size_t MaxBodySize = 8 << 20;

    /// The handler never leaves the main thread, so it may hold engine objects.
    void get(std::string url, Handler handler);

    /// How long each later request may take in all.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

    /// Stops every request in progress, and drops its handler unheard.
    void cancelAll() { requests_.clear(); }

private:
    struct Request {
        Handler handler;
        std::jthread worker;
    };

    void finish(int id, const HttpResponse& response);

    std::map<int, Request> requests_;
    int lastId_ = 0;
    std::chrono::milliseconds timeout_ = std::chrono::seconds(30);
};

HttpClient& http();

} // namespace engine
