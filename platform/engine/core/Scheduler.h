#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Calls back on the main thread as game time passes, in the order of scheduling.
///
/// A callback is known by its target and a key; the target is only an address, which its owner
/// unschedules before it dies. Callbacks may schedule and unschedule anything, themselves included.
/// What is scheduled during a step first runs on the next.
class Scheduler {
public:
    /// Takes the seconds since its previous call.
    using Callback = std::function<void(float dt)>;

    /// As an interval, like any other up to one step long: on every step.
    static constexpr float EveryFrame = 0;

    /// Repeats for ever, replacing whatever had the same target and key. An interval that is no
    /// whole number of steps carries its remainder.
    void schedule(const void* target, std::string key, float interval, Callback callback);
    void scheduleOnce(const void* target, std::string key, float delay, Callback callback);
    void unschedule(const void* target, std::string_view key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, std::string_view key) const;

    /// Stops or restarts the time of the callbacks that the target has now.
    void setPaused(const void* target, bool paused);

    /// Runs the task at the end of the next step. The only member that other threads may call.
    void runOnMainThread(std::function<void()> task);

    void step();

private:
    struct Entry;

    void add(const void* target, std::string key, float interval, bool repeats, Callback callback);
    void runPostedTasks();

    std::vector<std::shared_ptr<Entry>> entries_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

Scheduler& scheduler();

} // namespace engine
