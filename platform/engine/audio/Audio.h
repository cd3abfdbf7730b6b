#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Mixer;

/// Names one playing of an effect.
using EffectId = std::uint32_t;
inline constexpr EffectId NoEffect = 0;

/// One looping piece of music and any number of effects. Main thread only.
///
/// Until the host opens a device nothing is decoded or heard, but the state is kept all the same.
/// A missing or corrupt sound is logged the first time that it is asked for, and never plays.
class Audio {
public:
    struct Sound {
        std::string file;
        bool isMusic = false;
        float gain = 1;
        EffectId id = NoEffect;
    };
    using Observer = std::function<void(const Sound& started)>;

    /// Beyond so many effects at once, a new one cuts the oldest.
    static constexpr int VoiceCount = 32;

    Audio();
    ~Audio();

    /// False when the machine has no sound device.
    bool openDevice();
    /// Stops everything and closes the device.
    void end();

    /// From its beginning, in a loop, in place of any other music.
    void playMusic(const std::string& file);
    void stopMusic();
    void pauseMusic() { setMusicPaused(true); }
    void resumeMusic() { setMusicPaused(false); }
    /// Paused music still counts as playing.
    bool isMusicPlaying() const { return !music_.empty(); }
    bool isMusicPaused() const { return musicPaused_; }
    /// The file that is playing, or the empty text.
    const std::string& getMusic() const { return music_; }

    /// Decodes an effect ahead of its first use, and says whether it can be played.
    bool preloadEffect(const std::string& file);
    EffectId playEffect(const std::string& file, float gain = 1);
    /// An effect that has already ended is ignored.
    void stopEffect(EffectId id);
    void pauseAllEffects() { setEffectsPaused(true); }
    void resumeAllEffects() { setEffectsPaused(false); }
    /// Without a device an effect has no length, and lasts until it is stopped or cut.
    bool isEffectPlaying(EffectId id) const;
    bool areEffectsPaused() const { return effectsPaused_; }

    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    bool load(const std::string& file, bool (Mixer::*decode)(const std::string& file));
    void setMusicPaused(bool paused);
    void setEffectsPaused(bool paused);
    EffectId getEffectOn(int voice) const;
    int findVoice(EffectId id) const;

    std::unique_ptr<Mixer> mixer_;
    std::set<std::string> unplayable_;
    Observer observer_;

    std::string music_;
    bool musicPaused_ = false;

    std::array<EffectId, VoiceCount> voices_{};
    EffectId lastEffect_ = NoEffect;
    bool effectsPaused_ = false;
};

Audio& audio();

} // namespace engine
