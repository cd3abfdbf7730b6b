#pragma once

#include <functional>
#include <map>

namespace sf {
class IRequest;
}

namespace vorlisk {

/// Matches the server's replies to the callbacks that wait for them, by sequence number.
class AsyncManager {
public:
    using Callback = std::function<void(bool success)>;

    /// An id that is already waiting keeps its first callback.
    void push(int id, Callback callback);
    /// Completes the callback that waits for the id, if there is one.
    void pop(int id, bool success);

    /// Pushes the callback under the request's id, and sends the request.
    void send(const sf::IRequest& request, Callback callback);

private:
    std::map<int, Callback> waiting_;
};

} // namespace vorlisk
