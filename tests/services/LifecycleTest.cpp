/*
 * Checks the order of events in the application's life: start, background, foreground and
 * shutdown. The tests hook callbacks to the events with on(), drive the application by hand, and
 * then look at the stage, the sound and the stored values.
 */
#include "engine/app/Lifecycle.h"
#include "app/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "services/ServiceLocator.h"
#include "support/game/GameTest.h"

namespace test {

using namespace engine;
using namespace testing;

class LifecycleTest : public LaunchTest {
protected:
    static void on(const char* event, std::function<void()> callback) {
        events().addListenerWithPriority(
            make<CustomListener>(event, [callback](CustomEvent&) { callback(); }), 1);
    }
};

TEST_F(LifecycleTest, TheStartIsAnnouncedOnceWhenTheServicesAreUpAndTheHostKeepsItsView) {
    const View* view = stage().getView();
    std::vector<bool> videoWasReady;
    // The callback runs inside launch(), after the ads are ready but before a scene is pending. A
    // second announcement would show as a second entry in the vector.
    on("app_started", [&] {
        videoWasReady.push_back(vorlisk::ServiceLocator::getAds()->hasRewardedVideo());
        EXPECT_FALSE(stage().isScenePending());
    });
    launch();
    EXPECT_THAT(videoWasReady, ElementsAre(true));
    EXPECT_TRUE(stage().isScenePending());
    EXPECT_EQ(stage().getView(), view);
}

TEST_F(LifecycleTest, TheSharpestResourceSetWins) {
    // An empty file is enough for this set to be chosen.
    folder.write("auto/resources-ipadhd/picture.png", "");
    vorlisk::chooseResources();
    EXPECT_THAT(files().getSearchPaths(),
                ElementsAre(_, "fonts", "spine", "ipadhd", "auto/resources-ipadhd"));
    EXPECT_EQ(stage().getContentScale(), 4);
    EXPECT_THAT(log.getLines(), Contains("Choose large"));
}

TEST_F(LifecycleTest, TheBackgroundStopsTimeAndSoundAndSaves) {
    launchWithoutScreen();
    int steps = 0;
    int backgrounds = 0;
    add(Node::create())->schedule("count", Scheduler::EveryFrame, [&](float) { ++steps; });
    on(BackgroundEvent, [&] { ++backgrounds; });
    audio().playMusic("sounds/mainmenu.mp3");
    keyValueStore().setInt("seri", 3);

    application().enterBackground();
    // The repeated call must not announce the background again.
    application().enterBackground();
    step(5);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_TRUE(audio().isMusicPaused() && audio().areEffectsPaused());
    // A new store reads what was saved, whereas the shared one would return 3 from memory even
    // without a save.
    EXPECT_EQ(KeyValueStore().getInt("seri", 0), 3);

    application().enterForeground();
    step(5);
    // Exactly five: the steps spent in the background are not made up for.
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(audio().isMusicPaused() || audio().areEffectsPaused());
}

TEST_F(LifecycleTest, WhatIsStoredOnTheWayOutIsSaved) {
    launchWithoutScreen();
    on(ExitEvent, [] {
        EXPECT_EQ(stage().getRunningScene(), nullptr);
        // The value is stored during the exit event itself, so the last save has to come after it.
        keyValueStore().setInt("seri", 4);
    });
    application().shutDown();
    EXPECT_EQ(KeyValueStore().getInt("seri", 0), 4);
}

} // namespace test
