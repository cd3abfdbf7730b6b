#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

namespace qx {

/// Takes part in the reads, writes and removals of stored values for as long as it exists.
/// Handlers with a lower priority number are asked first. Main thread only.
class DataHandler {
public:
    using SetCallback =
        std::function<void(std::size_t dataId, const std::string& key, const std::string& value)>;
    /// Returns true when it has answered, which keeps the read from later handlers.
    using GetCallback =
        std::function<bool(std::size_t dataId, const std::string& key, std::string& result)>;
    using RemoveCallback = std::function<void(std::size_t dataId, const std::string& key)>;

    static constexpr int LowestPriority = std::numeric_limits<int>::max();

    explicit DataHandler(int priority);
    DataHandler(const DataHandler&) = delete;
    DataHandler& operator=(const DataHandler&) = delete;
    ~DataHandler();

    DataHandler& setPriority(int priority);

    /// A read callback could also be called as a write callback, so it is told by its result.
    template <class Callback>
    requires std::is_invocable_r_v<bool, Callback, std::size_t, const std::string&, std::string&>
        DataHandler& setCallback(Callback callback) {
        onGet_ = std::move(callback);
        return *this;
    }
    DataHandler& setCallback(SetCallback callback);
    DataHandler& setCallback(RemoveCallback callback);

    const SetCallback& getSetCallback() const { return onSet_; }
    const GetCallback& getGetCallback() const { return onGet_; }
    const RemoveCallback& getRemoveCallback() const { return onRemove_; }

private:
    void insertHandler();
    void eraseHandler();

    int priority_;
    SetCallback onSet_;
    GetCallback onGet_;
    RemoveCallback onRemove_;
};

namespace detail {

/// Hands a write to every handler.
void set0(std::size_t dataId, const std::string& key, const std::string& value);
/// Asks the handlers in turn until one answers, and says whether one did.
bool get0(std::size_t dataId, const std::string& key, std::string& result);
/// Hands a removal to every handler.
void remove0(std::size_t dataId, const std::string& key);

} // namespace detail
} // namespace qx
