/*
 * Checks that scheduled callbacks keep exact time and may change the schedule, or remove their own
 * node, while they run. It also posts tasks from other threads, which have to wait until the main
 * thread steps.
 */
#include "engine/core/Clock.h"
#include "support/EngineTest.h"

#include <thread>

namespace test {
namespace {

using namespace engine;

using Scheduling = EngineTest;

TEST_F(Scheduling, IntervalsKeepTimeOverAnHour) {
    const struct {
        float interval;
        int calls;
    } cases[] = {{Scheduler::EveryFrame, 216000},
                 {StepSeconds, 216000},
                 {0.2f, 18000},
                 {0.625f, 5760},
                 {2.0f, 1800}};
    std::map<float, int> calls;
    for (const auto& each : cases) {
        // The address of the case is the target, so all of them can share one key.
        scheduler().schedule(&each, "count", each.interval, [&](float) { ++calls[each.interval]; });
    }
    stepSeconds(3600);
    for (const auto& each : cases) {
        EXPECT_EQ(calls[each.interval], each.calls) << each.interval;
        scheduler().unscheduleAll(&each);
    }
}

TEST_F(Scheduling, ACallbackMayReplaceItselfAndCancelOthers) {
    Node* node = add(Node::create());
    std::string calls;
    // Replacing "a" from inside its own callback must not destroy the running lambda, as mark is
    // read afterwards. The string is long enough to need memory of its own, which makes an early
    // destruction easier to notice.
    node->schedule("a", 0, [&, mark = std::string(100, 'a')](float) {
        node->unschedule("b");
        node->scheduleOnce("a", 0, [&](float) { calls += 'c'; });
        calls += mark.back();
    });
    node->schedule("b", 0, [&](float) { calls += 'b'; });
    step();
    EXPECT_EQ(calls, "a");
    // The replacement runs once, although three steps pass.
    step(3);
    EXPECT_EQ(calls, "ac");
    EXPECT_FALSE(node->isScheduled("a"));
}

TEST_F(Scheduling, ACallbackMayRemoveItsOwnNode) {
    Node* node = add(Node::create());
    node->setTag(7);
    // Ends the step that created the node, so that the callback's removal takes away what keeps it
    // alive. It must still last until the callback returns.
    step();
    int seen = 0;
    node->schedule("leave", 0, [&](float) {
        node->removeFromParent();
        seen += node->getTag();
    });
    step(3);
    EXPECT_EQ(seen, 7);
}

TEST_F(Scheduling, TasksFromOtherThreadsRunOnTheMainThread) {
    constexpr int Tasks = 500;
    const auto mainThread = std::this_thread::get_id();
    int onMainThread = 0;
    const auto post = [&] {
        for (int count = 0; count < Tasks; ++count) {
            scheduler().runOnMainThread(
                [&] { onMainThread += std::this_thread::get_id() == mainThread; });
        }
    };
    const std::jthread first(post);
    const std::jthread second(post);
    EXPECT_TRUE(waitUntil([&] { return onMainThread == 2 * Tasks; }));
}

} // namespace
} // namespace test
