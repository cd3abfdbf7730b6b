#include "engine/core/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// In steps. Absorbs the rounding of an interval such as 0.2f, which is a hair over twelve steps.
constexpr double Tolerance = 1e-3;

/// Takes the matching entries out of the list and only then destroys them, because what a callback
/// has captured may unschedule something as it dies.
template <class Entries, class Predicate>
void cancelIf(Entries& entries, Predicate matches) {
    Entries cancelled;
    std::erase_if(entries, [&](const auto& entry) {
        if (matches(*entry)) {
            entry->cancelled = true;
            cancelled.push_back(entry);
        }
        return entry->cancelled;
    });
}

} // namespace

struct Scheduler::Entry {
    const void* target;
    std::string key;
    Callback callback;
    double intervalSteps;
    bool repeats;
    double stepsLeft = intervalSteps;
    int stepsSinceCall = 0;
    bool paused = false;
    bool cancelled = false;
};

void Scheduler::schedule(const void* target, std::string key, float interval, Callback callback) {
    add(target, std::move(key), interval, true, std::move(callback));
}

void Scheduler::scheduleOnce(const void* target, std::string key, float delay, Callback callback) {
    add(target, std::move(key), delay, false, std::move(callback));
}

void Scheduler::add(const void* target, std::string key, float interval, bool repeats,
                    Callback callback) {
    unschedule(target, key);
    // Multiplied as floats, so that StepSeconds comes to exactly one step and never drifts.
    const double steps = std::max(1.0f, interval * StepsPerSecond);
    entries_.push_back(std::make_shared<Entry>(
        Entry{target, std::move(key), std::move(callback), steps, repeats}));
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    cancelIf(entries_,
             [&](const Entry& entry) { return entry.target == target && entry.key == key; });
}

void Scheduler::unscheduleAll(const void* target) {
    cancelIf(entries_, [&](const Entry& entry) { return entry.target == target; });
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    return std::ranges::any_of(
        entries_, [&](const auto& entry) { return entry->target == target && entry->key == key; });
}

void Scheduler::setPaused(const void* target, bool paused) {
    for (const auto& entry : entries_) {
        if (entry->target == target) {
            entry->paused = paused;
        }
    }
}

void Scheduler::runOnMainThread(std::function<void()> task) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Scheduler::step() {
    // Copied first: a callback may change the list, and must outlive its own removal.
    const auto entries = entries_;
    for (const auto& entry : entries) {
        if (entry->cancelled || entry->paused) {
            continue;
        }
        ++entry->stepsSinceCall;
        if (--entry->stepsLeft > Tolerance) {
            continue;
        }
        entry->stepsLeft += entry->intervalSteps;
        if (!entry->repeats) {
            unschedule(entry->target, entry->key);
        }
        entry->callback(static_cast<float>(std::exchange(entry->stepsSinceCall, 0)) * StepSeconds);
    }
    runPostedTasks();
}

void Scheduler::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(postedMutex_);
        tasks.swap(posted_);
    }
    for (const auto& task : tasks) {
        task();
    }
}

Scheduler& scheduler() {
    return immortal<Scheduler>();
}

} // namespace engine
