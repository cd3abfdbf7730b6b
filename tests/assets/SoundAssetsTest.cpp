/*
 * Decodes the game's sounds and measures them, so that effects match each other in loudness, tunes
 * do too, and neither comes near the limit. The fixture opens the audio device first, because
 * SDL_mixer converts a sound to the device's format while loading. decode then yields plain
 * samples, and the small functions after it turn these into decibels and peaks. Each test checks
 * the number of samples before it measures, as those functions need some to work on.
 */
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace test {
namespace {

using namespace engine;

constexpr std::size_t SamplesPerSecond = 44100;

/// The left channel of a sound as the open device would play it, from -1 to 1.
std::vector<float> decode(const std::string& file) {
    // A file that can't be loaded gives a null chunk and so an empty result, which the callers'
    // length checks catch.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV(files().find(file).c_str()), Mix_FreeChunk);
    std::vector<float> samples;
    if (chunk) {
        const auto* stereo = reinterpret_cast<const Sint16*>(chunk->abuf);
        // The length is in bytes and the channels alternate: 8 bytes are four values, of which the
        // first and third are kept.
        for (std::size_t i = 0; i < chunk->alen / sizeof(Sint16); i += 2) {
            samples.push_back(stereo[i] / 32768.0f);
        }
    }
    return samples;
}

// The mean energy in decibels below full scale: a constant 1 gives 0, a constant 0.1 gives -20.
// Samples must not be empty, or the division yields no number.
double decibelsOf(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

// Slides a window of 4410 samples along in steps of 441 and keeps the loudest result. One second
// gives 91 windows. A sound shorter than a tenth of a second is measured whole. At least ten
// samples are required, since the step would otherwise be zero.
double loudestTenthOf(std::span<const float> samples) {
    const std::size_t window = std::min(SamplesPerSecond / 10, samples.size());
    double loudest = -100;
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 10) {
        loudest = std::max(loudest, decibelsOf(samples.subspan(start, window)));
    }
    return loudest;
}

// The larger of the two extremes: samples from -0.8 to 0.6 peak at 0.8. There has to be at least
// one sample.
float peakOf(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

class SoundAssets : public EngineTest {
protected:
    void SetUp() override {
        // Has to be set before the device opens. The dummy driver accepts sound without any
        // hardware.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio().openDevice());
    }
};

TEST_F(SoundAssets, TheEffectsAreEquallyLoudAndNeverClip) {
    for (const std::string name :
         {"button", "collect", "hit_brick", "hit_dart_mob", "hit_freeze", "hit_oil", "hit_slow",
          "hit_unbroken", "jump", "pvp_lose", "pvp_win", "throw_ball", "throw_dart",
          "upgr_complete", "chem_gio", "danh_trung", "openchest", "unavailable"}) {
        SCOPED_TRACE(name);
        const std::string file = "sounds/" + name + ".mp3";
        ASSERT_TRUE(audio().preloadEffect(file));
        const auto samples = decode(file);
        // More than 2205 samples, a twentieth of a second.
        ASSERT_GT(samples.size(), SamplesPerSecond / 20);
        // Only the loudest tenth counts, so a long fade or a pause doesn't make an effect seem
        // quieter than it is heard.
        EXPECT_NEAR(loudestTenthOf(samples), -16.5, 1.5);
        EXPECT_LT(peakOf(samples), 0.9f);
    }
}

TEST_F(SoundAssets, TheTunesAreEquallyLoudAndLoopWithoutAClickOrAGap) {
    for (const std::string name : {"mainmenu", "bgr_lvl_rock", "bgr_lvl_building", "bgr_lvl_jungle",
                                   "bgr_lvl_lava", "bgr_lvl_cave"}) {
        SCOPED_TRACE(name);
        const std::string file = "sounds/" + name + ".mp3";
        audio().playMusic(file);
        ASSERT_EQ(audio().getMusic(), file);
        audio().stopMusic();

        const auto samples = decode(file);
        ASSERT_GT(samples.size(), 20 * SamplesPerSecond);
        // A tune is measured over its whole length and lies about 6 decibels below the effects.
        EXPECT_NEAR(decibelsOf(samples), -22.5, 1);
        EXPECT_LT(peakOf(samples), 0.9f);
        // The last sample meets the first when the tune repeats, and a jump between them would be
        // heard as a click.
        EXPECT_NEAR(samples.back(), samples.front(), 0.01f);
        EXPECT_GT(decibelsOf(std::span(samples).first(SamplesPerSecond / 100)), -35)
            << "the encoder's padding comes before the first beat";
    }
}

} // namespace
} // namespace test
