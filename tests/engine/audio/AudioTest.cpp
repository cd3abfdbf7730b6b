/*
 * Checks music and effects through the shared audio object, mostly twice: once with a device that
 * opens and once with none. The expectations are the same in both runs, so playing state, ids,
 * recorded effects and logged errors may not depend on the device. The last test needs a device,
 * because it waits for an effect to end and has files decoded.
 */
#include "engine/audio/Audio.h"

#include "support/EngineTest.h"

#include <cstdlib>

namespace test {

using namespace engine;
using namespace testing;

constexpr const char* Music = "sounds/mainmenu.mp3";
constexpr const char* Click = "sounds/button.mp3";

bool openDevice(const char* driver) {
    // SDL reads this variable when it starts its audio, so it has to be set before the device is
    // opened. The last argument replaces a value from an earlier test.
    setenv("SDL_AUDIODRIVER", driver, true);
    return audio().openDevice();
}

/// The game must not be able to tell whether anyone hears it.
class AudioTest : public EngineTest, public WithParamInterface<bool> {
protected:
    // "dummy" is SDL's silent driver. No driver is called "none", so opening has to fail there.
    void SetUp() override { ASSERT_EQ(openDevice(GetParam() ? "dummy" : "none"), GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioTest, Bool());

TEST_P(AudioTest, MusicPlaysPausesAndStops) {
    // Without any music, pausing and resuming must change nothing.
    audio().pauseMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());

    audio().playMusic(Music);
    audio().pauseMusic();
    // Paused music still counts as playing.
    EXPECT_TRUE(audio().isMusicPlaying() && audio().isMusicPaused());

    // Playing the current track again lifts the pause.
    audio().playMusic(audio().getMusic());
    EXPECT_EQ(audio().getMusic(), Music);
    EXPECT_FALSE(audio().isMusicPaused());

    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_P(AudioTest, AnIdStopsOnlyItsOwnEffectEvenAfterItsVoiceIsReused) {
    std::vector<EffectId> ids;
    // Starts one effect more than there are voices, so the last takes over the voice of the first.
    for (int count = 0; count <= Audio::VoiceCount; ++count) {
        ids.push_back(audio().playEffect(Click));
        // Paused, so that none ends by itself.
        audio().pauseAllEffects();
    }
    EXPECT_FALSE(audio().isEffectPlaying(ids.front()));

    // This id is out of date. Stopping it must not silence the last effect, which now has its
    // voice.
    audio().stopEffect(ids.front());
    audio().stopEffect(ids[1]);
    EXPECT_FALSE(audio().isEffectPlaying(ids[1]));
    EXPECT_TRUE(audio().isEffectPlaying(ids[2]));
    EXPECT_TRUE(audio().isEffectPlaying(ids.back()));
    // Each request is recorded, also the one whose effect lost its voice.
    EXPECT_THAT(sounds.takeEffects(), AllOf(SizeIs(ids.size()), Each(Click)));
}

TEST_P(AudioTest, AMissingSoundIsOneErrorHoweverOftenItIsPlayed) {
    audio().preloadEffect("missing.mp3");
    // Preloading has already logged the error, so neither this call nor the music below may log it
    // again.
    EXPECT_EQ(audio().playEffect("missing.mp3"), NoEffect);
    audio().playMusic("missing.mp3");

    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(sounds.getAll(), IsEmpty());
    EXPECT_THAT(log.takeErrors(), ElementsAre("Missing sound: missing.mp3"));
}

using AudioDeviceTest = EngineTest;

TEST_F(AudioDeviceTest, PlaysAnEffectToItsEndAndRefusesCorruptFiles) {
    ASSERT_TRUE(openDevice("dummy"));
    const EffectId click = audio().playEffect(Click);
    ASSERT_NE(click, NoEffect);
    EXPECT_TRUE(waitUntil([&] { return !audio().isEffectPlaying(click); }));

    // These files are found but cannot be decoded, which is a different error from a missing
    // sound.
    folder.write("effect.mp3", "not a sound at all");
    folder.write("music.mp3", "not a sound at all");
    EXPECT_EQ(audio().playEffect("effect.mp3"), NoEffect);
    audio().playMusic("music.mp3");
    EXPECT_THAT(log.takeErrors(),
                ElementsAre("Corrupt sound: effect.mp3", "Corrupt sound: music.mp3"));
}

} // namespace test
