#include "support/game/Monkey.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/game/GameTest.h"
#include "support/game/Person.h"

#include <algorithm>
#include <cstdlib>

namespace test {

using namespace engine;
using namespace testing;

namespace {

/// Ten minutes by default, a few seconds of real time even under the sanitizers;
/// VORLISK_MONKEY_SECONDS=3600 makes it an hour, and VORLISK_MONKEY_SEED picks another monkey.
constexpr float DefaultGameSeconds = 600;
constexpr unsigned DefaultSeed = 1;

/// How long the monkey plays before a person takes over and heads home, and how long that may
/// take: a match that can't be left is played out.
constexpr float SpellSeconds = 60;
constexpr float WayHomeSeconds = 400;
/// Long enough for what the home screen fetches on its entry to have arrived.
constexpr float SettleSeconds = 3;

float readSetting(const char* name, float fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtof(text, nullptr) : fallback;
}

float secondsSince(wallClock::TimePoint start) {
    return std::chrono::duration<float>(wallClock::now() - start).count();
}

class MonkeyTest : public LaunchTest {
protected:
    /// The engine objects alive on the home screen once it has settled, less the skeletons read
    /// so far: those stay for good, and there are only as many as the game has characters.
    std::size_t countObjectsAtHome() {
        playSeconds(SettleSeconds);
        // A dialog that answers one of the monkey's last taps may only just have come.
        EXPECT_TRUE(person.goHome(WayHomeSeconds)) << getPlace();
        return Object::getLiveCount() - SkeletonNode::countCachedObjects();
    }

    TestServer server;
    Person person;
};

TEST_F(MonkeyTest, NoScreenIsADeadEndAndTheHomeScreenLeaksNothing) {
    const float gameSeconds = readSetting("VORLISK_MONKEY_SECONDS", DefaultGameSeconds);
    const auto seed = static_cast<unsigned>(readSetting("VORLISK_MONKEY_SEED", DefaultSeed));
    launch();
    waitForServerOnlyAtPumps();
    ASSERT_TRUE(person.goHome());
    const wallClock::TimePoint start = wallClock::now();

    Monkey monkey(seed);
    std::vector<std::size_t> counts{countObjectsAtHome()};
    while (secondsSince(start) < gameSeconds) {
        std::ignore = playUntil(
            [&] {
                monkey.act();
                return false;
            },
            SpellSeconds);
        monkey.letGo();
        ASSERT_TRUE(person.goHome(WayHomeSeconds))
            << getPlace() << " after " << secondsSince(start) << " s";
        counts.push_back(countObjectsAtHome());
        ASSERT_THAT(log.takeErrors(), IsEmpty()) << "after " << secondsSince(start) << " s";
    }

    std::cout << "Seed " << seed << ": " << secondsSince(start) << " s of game time, "
              << monkey.getMoves() << " moves, objects at home:";
    for (const std::size_t count : counts) {
        std::cout << ' ' << count;
    }
    std::cout << "\nSeconds in each place: " << monkey.describeVisits() << '\n';
    // What the home screen shows differs a little from visit to visit, such as a chest that is
    // ready, but it always comes back to the same; a leak raises that floor.
    const auto half = counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2);
    EXPECT_LE(*std::min_element(half, counts.end()), *std::min_element(counts.begin(), half));
}

} // namespace
} // namespace test
