/*
 * Plays one visit through the game, from the start over dialogs, chests and a match back to the
 * home screen, and reports frame times and peak memory. TestBody runs the steps in order, and each
 * step opens an episode with begin. A callback scheduled once the server is up, endFrame, adds
 * each frame's time to the episode opened last, so begin has to come before the actions it covers.
 * Memory is read as a high-water mark, which makes the order of the readings matter: the bare
 * window first, then the shader, the dialogs and the match.
 */
#include "Figures.h"
#include "Scenario.h"
#include "common/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "interfaces/dialogs/CongratulationDialog.h"
#include "match/PlayScreen.h"
#include "services/SocialManager.h"
#include "support/Process.h"
#include "support/game/GameTest.h"
#include "support/game/Person.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace bench {
namespace {

using test::getPlace;
using test::Place;

double getPeakMebibytes() {
    return test::getPeakBytesOf(getpid()) / BytesPerMebibyte;
}

/// Brings the peak down to what the process holds now.
void forgetPeak() {
    // On Linux, writing 5 here resets the high-water mark of resident memory. The stream is a
    // temporary, so it is flushed and closed by the end of the statement, before the next step can
    // allocate.
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Unlike the time on the clock, this hardly grows when other programs are busy.
Milliseconds getThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // The implicit conversion from nanoseconds compiles only because Milliseconds has a
    // floating-point count, so fractions survive: 2 s and 500,000 ns become 2000.5 ms.
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// A visit of the game from its start, with sound and with the server in the same process, as in
/// `vorlisk`. Every step is drawn. A frame's time is all that lies between two pictures, so it
/// includes the taps and the wait for the server's answers.
class Visit : public test::LaunchTest {
public:
    void TestBody() override {
        draw();
        // This has to be read before drawOnePixel, since a peak never falls by itself and the
        // shader's share would be lost in it.
        const double bareMebibytes = getPeakMebibytes();
        drawOnePixel();
        const double compilerMebibytes = getPeakMebibytes() - bareMebibytes;

        // The server starts only after this measurement, so its own start is not counted in the
        // time to the first picture.
        report("from the open window to the first picture", measure([this] { start(); }).count(),
               "ms");
        startServer();
        engine::stage().getOverlay().schedule("draw", engine::StepSeconds,
                                              [this](float) { endFrame(); });
        ASSERT_TRUE(person_.goHome());
        browseDialogs();
        openChest("the free chest", "freeChestButton");
        openChest("the winner chest", "winnerChestButton");
        // Read before forgetPeak wipes it out.
        const double peakBeforeMatch = getPeakMebibytes();
        // The match's peak includes the loading of its level.
        forgetPeak();
        searchMatch();
        const double peakInMatch = playMatch();
        // From here on no frame is added, so the figures below describe the visit and not the
        // reporting.
        engine::stage().getOverlay().unschedule("draw");

        reportFrames();
        report("peak memory of a bare window with a GL context", bareMebibytes, "MiB");
        report("beyond that, with one shader compiled", compilerMebibytes, "MiB");
        report("beyond that, on the home screen with its dialogs", peakBeforeMatch - bareMebibytes,
               "MiB");
        // Each of these three differences is taken from the bare window, not from the line above
        // it. With 90 MiB bare and 150 MiB in the match, this reports 60 MiB, which is within the
        // target of 64.
        report("beyond that, from the search to the end of the match", peakInMatch - bareMebibytes,
               "MiB", atMost(64));
    }

private:
    static constexpr int OtherPlayers = 60;
    static constexpr int StarsForAChest = 10;
    static constexpr float LongestShow = 30;
    static constexpr float LongestMatch = 600;
    static constexpr int StepsPerBriefFrame = 120;

    /// The frames of one thing that the visitor does.
    struct Episode {
        std::string name;
        std::vector<Milliseconds> frames = {};
    };

    void start() {
        // SDL reads this variable when the audio is opened, so it must be set first. The dummy
        // driver lets the sound code run without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        ASSERT_TRUE(engine::audio().openDevice());
        launch();
        vorlisk::SocialManager::getInstance()->initialize();
        test::step();
        draw();
    }

    void startServer() {
        server_.emplace();
        for (int count = 0; count < OtherPlayers; ++count) {
            server_->addPlayer([](server::PlayerRecord& player) { player.playedPvp = true; });
        }
        // The visitor is added with the stars for the winner chest, and the login name returned
        // for that player is the one the game gets.
        vorlisk::DataManager::getInstance().setLoginName(server_->addPlayer(
            [](server::PlayerRecord& player) { player.winningStars = StarsForAChest; }));
    }

    void begin(const std::string& episode) { episodes_.push_back({episode}); }

    // A failed ASSERT_TRUE leaves only this method, so TestBody still goes on to the chests. The
    // failure stays recorded, and runApart's child process then exits as failed.
    void browseDialogs() {
        begin("the settings");
        ASSERT_TRUE(person_.press("onSettingButtonPressed") && person_.goHome());
        begin("the leaderboard's two tabs");
        ASSERT_TRUE(person_.press("onAchievementButtonPressed"));
        for (const char* tab : {"leaderboardButton", "achievementButton"}) {
            ASSERT_TRUE(person_.press(tab));
            test::playSeconds(1);
        }
        ASSERT_TRUE(person_.goHome());
    }

    void openChest(const std::string& name, const std::string& button) {
        begin(name + " with its lottery");
        ASSERT_TRUE(person_.press(button));
        ASSERT_TRUE(test::playUntil(test::findNode<vorlisk::CongratulationDialog>, LongestShow));
        ASSERT_TRUE(person_.goHome());
    }

    void searchMatch() {
        begin("the search and the level's load");
        ASSERT_TRUE(person_.startSearch());
        ASSERT_TRUE(test::playUntil([] { return getPlace() == Place::Versus; }, LongestShow));
    }

    /// Gives the peak of the memory up to the match's last frame.
    double playMatch() {
        begin("the match");
        // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a method that returns a value.
        // The condition also acts: it calls headHome each time it is checked, until there is no
        // current PlayScreen.
        EXPECT_TRUE(test::playUntil(
            [this] {
                person_.headHome();
                return !vorlisk::PlayScreen::getCurrentInstance();
            },
            LongestMatch));
        // Taken before the way home, so that what the home screen loads does not count towards the
        // match.
        const double peak = getPeakMebibytes();
        begin("the way home");
        EXPECT_TRUE(person_.goHome());
        return peak;
    }

    static void draw() {
        engine::stage().draw();
        engine::renderer().finish();
    }

    /// A software driver brings a whole compiler into memory for this.
    static void drawOnePixel() {
        engine::Renderer& renderer = engine::renderer();
        renderer.drawPass(renderer.getViewTarget(), [&] {
            renderer.fillRect({}, {0, 0, 1, 1}, engine::White);
        });
        renderer.finish();
    }

    void endFrame() {
        // A brief run draws only at steps 120, 240 and so on, but the times below are still taken
        // at each step. In a full run the first test is already true, and steps_ stays at 0.
        if (!isBrief() || ++steps_ % StepsPerBriefFrame == 0) {
            draw();
        }
        const Clock::time_point now = Clock::now();
        // The exchange stores the new end and hands back the old one, so intervals join without
        // gaps and the drawing above is part of this one.
        const Milliseconds frame = now - std::exchange(lastFrameEnd_, now);
        const Milliseconds threadTime = getThreadTime();
        const Milliseconds work = threadTime - std::exchange(lastThreadTime_, threadTime);
        // Time spent at Place::Loading is dropped from the episodes and from mostWork_, yet both
        // marks have moved on, so it does not leak into the next frame either.
        if (getPlace() != Place::Loading) {
            episodes_.back().frames.push_back(frame);
            mostWork_ = std::max(mostWork_, work);
        }
    }

    void reportFrames() const {
        std::vector<Milliseconds> all;
        for (const auto& [name, frames] : episodes_) {
            // The quantile 1 is the maximum.
            report("longest frame of " + name, getQuantile(frames, 1).count(), "ms");
            all.insert(all.end(), frames.begin(), frames.end());
        }
        report("frames drawn", all.size(), "");
        report("median frame", getMedian(all).count(), "ms");
        report("most processor time of the main thread in a frame", mostWork_.count(), "ms");
        // Given as a multiple of OneFrame: a result of 2 means that one picture stood for two
        // frame periods, and up to 3 meets the target.
        report("longest frame of the visit", getQuantile(all, 1) / OneFrame, "frames", atMost(3));
    }

    std::optional<test::TestServer> server_;
    test::Person person_;
    // Starts with one episode, so that endFrame has a back() to add to before the first call of
    // begin.
    std::vector<Episode> episodes_{{"reaching the home screen"}};
    Clock::time_point lastFrameEnd_ = Clock::now();
    Milliseconds lastThreadTime_{};
    Milliseconds mostWork_{};
    int steps_ = 0;
};

const auto* const VisitBenchmark = registerScenario<Visit>("Visit");

} // namespace
} // namespace bench
