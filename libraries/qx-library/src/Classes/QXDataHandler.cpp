/*
 * Routes writes, reads and removals of stored values to the handlers registered at that moment. A
 * handler enters one shared registry when it is constructed and leaves it when it is destroyed,
 * while set0, get0 and remove0 walk that registry by priority. Two counters in the registry keep
 * these kinds of work apart: handlers are asserted to change only while no walk runs, and a walk
 * to start only while no handler is changing.
 */
#include "QXDataHandler.h"

#include "engine/core/Assert.h"
#include "engine/core/Immortal.h"

#include <map>
#include <unordered_set>

namespace qx {
namespace {

struct Registry {
    // Ascending keys give the order, so priority 0 is asked before 10. Handlers of equal priority
    // come in no fixed order, because their set is unordered.
    std::map<int, std::unordered_set<const DataHandler*>> handlers;
    // A depth and not a flag, since a callback may itself read or write a stored value and so nest
    // one walk in another.
    int dispatchDepth = 0;
    int changeDepth = 0;
};

Registry& registry() {
    return engine::immortal<Registry>();
}

/// Counts an operation as in progress, also when a callback leaves it by an exception.
class InProgress {
public:
    explicit InProgress(int& depth) : depth_(depth) { ++depth_; }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;
    ~InProgress() { --depth_; }

private:
    int& depth_;
};

/// Offers the handlers in priority order until the function returns true.
template <class Function>
bool dispatch(Function function) {
    const InProgress dispatching(registry().dispatchDepth);
    for (const auto& [priority, handlers] : registry().handlers) {
        // Copied first: a callback must not add or destroy a handler, but if one does, that is an
        // assertion line and not a broken walk.
        for (const DataHandler* handler : std::unordered_set(handlers)) {
            // The copy may still list a handler that an earlier callback destroyed, so the pointer
            // is looked up in the live set before it is used.
            if (handlers.contains(handler) && function(*handler)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

DataHandler::DataHandler(int priority) : priority_(priority) {
    insertHandler();
}

DataHandler::~DataHandler() {
    eraseHandler();
}

DataHandler& DataHandler::setPriority(int priority) {
    // Erasing comes first because eraseHandler finds the set through priority_. From 5 to 1, the
    // handler leaves set 5 and then joins set 1.
    eraseHandler();
    priority_ = priority;
    insertHandler();
    return *this;
}

DataHandler& DataHandler::setCallback(SetCallback callback) {
    onSet_ = std::move(callback);
    return *this;
}

DataHandler& DataHandler::setCallback(RemoveCallback callback) {
    onRemove_ = std::move(callback);
    return *this;
}

void DataHandler::insertHandler() {
    ENGINE_ASSERT(registry().dispatchDepth == 0);
    const InProgress changing(registry().changeDepth);
    const bool isNew = registry().handlers[priority_].insert(this).second;
    ENGINE_ASSERT(isNew);
}

void DataHandler::eraseHandler() {
    ENGINE_ASSERT(registry().dispatchDepth == 0);
    const InProgress changing(registry().changeDepth);
    registry().handlers[priority_].erase(this);
}

namespace detail {

void set0(std::size_t dataId, const std::string& key, const std::string& value) {
    ENGINE_ASSERT(registry().changeDepth == 0);
    dispatch([&](const DataHandler& handler) {
        if (const auto& callback = handler.getSetCallback()) {
            callback(dataId, key, value);
        }
        // False keeps the walk going, so the write reaches later handlers too.
        return false;
    });
}

bool get0(std::size_t dataId, const std::string& key, std::string& result) {
    ENGINE_ASSERT(registry().changeDepth == 0);
    return dispatch([&](const DataHandler& handler) {
        const auto& callback = handler.getGetCallback();
        // A handler without a read callback counts as not answering, and the next one is asked.
        return callback && callback(dataId, key, result);
    });
}

void remove0(std::size_t dataId, const std::string& key) {
    ENGINE_ASSERT(registry().changeDepth == 0);
    dispatch([&](const DataHandler& handler) {
        if (const auto& callback = handler.getRemoveCallback()) {
            callback(dataId, key);
        }
        return false;
    });
}

} // namespace detail
} // namespace qx
