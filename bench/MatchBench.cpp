/*
 * Plays rounds against the bot on each level and reports two costs: drawing a frame, as a multiple
 * of one full-screen quad, and stepping the game. `playRound` begins a match, calls back for every
 * step until the round is over, and leaves the room so that the next level can begin. The two
 * fixtures take their samples inside that callback, and judge the worst level against a target at
 * the end.
 */
#include "Figures.h"
#include "Scenario.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "smartfox/SFBridge.h"
#include "smartfox/SFRoomManager.h"
#include "support/game/MatchTest.h"
#include "support/game/Person.h"

namespace bench {
namespace {

using engine::renderer;
using engine::stage;

constexpr const char* Levels[] = {"rock", "building", "jungle", "lava", "cave"};
constexpr int BriefSteps = 30;
// Worth 300 seconds of steps, so a round that never ends still leaves the loop, and then fails the
// expectation after it.
constexpr int MoreStepsThanAnyRound = 300 * engine::StepsPerSecond;

/// Rounds against the bot, one after the other.
class BotRounds : public test::MatchTest {
protected:
    /// Plays a round up to its result, with an infinitely fast network between the steps.
    void playRound(const std::string& level, const std::function<void()>& takeStep) {
        beginMatch({.mapName = level});
        for (int left = isBrief() ? BriefSteps : MoreStepsThanAnyRound;
             left > 0 && test::getPlace() == test::Place::Round; --left) {
            takeStep();
            screen().waitForSendTask();
            test::flushBridge();
        }
        EXPECT_TRUE(isBrief() || test::getPlace() == test::Place::Result);

        // The match scene goes before its room is left, so that the next `beginMatch` does not
        // start from inside the old match.
        stage().replaceScene(engine::Scene::create());
        test::step();
        sf::Bridge::getInstance().getRoomManager()->leaveRoom();
        test::pumpBridge();
    }
};

/// Climbs every level, and draws the match and the plainest possible frame in turn.
class MatchFrame : public BotRounds {
public:
    void TestBody() override {
        double worstRatio = 0;
        for (const char* level : Levels) {
            worstRatio = std::max(worstRatio, measureLevel(level));
        }
        report("one full-screen textured quad", getMedian(allQuads_).count(), "ms");
        report("a frame of the busiest level, against the quad", worstRatio, "times", atMost(2.5));
        report("most draw calls in any frame", mostDrawCalls_, "", atMost(20));
    }

private:
    // Must not exceed `BriefSteps`, or a brief run would take no samples at all. With 30 steps it
    // can take three, at steps 10, 20 and 30.
    static constexpr int StepsPerSample = 10;

    /// Against the quads drawn between its frames, so that a change in the machine's load
    /// touches both alike.
    double measureLevel(const std::string& level) {
        test::Person person;
        std::vector<Milliseconds> frames;
        std::vector<Milliseconds> quads;
        int steps = 0;
        playRound(level, [&] {
            person.climb();
            test::step();
            // The step just taken may have ended the round, so the place is checked again;
            // otherwise the result screen would count as a match frame.
            if (++steps % StepsPerSample == 0 && test::getPlace() == test::Place::Round) {
                quads.push_back(measure([this] { drawQuad(); }));
                frames.push_back(measure(drawMatch));
                // Read right after the match is drawn, since the next quad is drawn through the
                // same renderer.
                mostDrawCalls_ = std::max(mostDrawCalls_, renderer().getStatistics().drawCalls);
            }
        });
        // Dividing two durations gives a plain number: 3 ms against 2 ms is 1.5.
        const double ratio = getMedian(frames) / getMedian(quads);
        report("a frame of " + level, getMedian(frames).count(), "ms");
        report("  against the quad", ratio, "times");
        allQuads_.insert(allQuads_.end(), quads.begin(), quads.end());
        return ratio;
    }

    static void drawMatch() {
        stage().draw();
        renderer().finish();
    }

    // Ends with `finish` just as `drawMatch` does, so that both are timed up to the same point.
    void drawQuad() const {
        renderer().prepare();
        renderer().drawPass(renderer().getViewTarget(), [this] {
            renderer().drawQuad({picture_}, {}, {{}, stage().getWindowSize()},
                                {{}, test::NormalFrame}, {engine::White, engine::Opaque});
        });
        renderer().finish();
    }

    // Loaded along with the fixture, which keeps the loading out of the timed quads.
    const engine::Handle<engine::Texture> picture_ = engine::textures().load("bg_home.png");
    std::vector<Milliseconds> allQuads_;
    int mostDrawCalls_ = 0;
};

/// Steps rounds without drawing. The waits for the server between the steps are not counted.
class MatchTick : public BotRounds {
public:
    void TestBody() override {
        Milliseconds slowest{};
        for (const char* level : Levels) {
            slowest = std::max(slowest, measureTick(level));
        }
        report("a tick of the slowest level", Microseconds(slowest).count(), "us");
        // The target leaves a tick about 83 us, which is 16.67 ms divided by 200.
        report("its round, against real time", OneFrame / slowest, "times", atLeast(200));
    }

private:
    Milliseconds measureTick(const std::string& level) {
        Milliseconds total{};
        int steps = 0;
        playRound(level, [&] {
            total += measure([] { test::step(); });
            ++steps;
        });
        // A mean over the whole round, so a few slow ticks weigh in, where a median would hide
        // them.
        return total / steps;
    }
};

const auto* const MatchFrameBenchmark = registerScenario<MatchFrame>("MatchFrame");
const auto* const MatchTickBenchmark = registerScenario<MatchTick>("MatchTick");

} // namespace
} // namespace bench
