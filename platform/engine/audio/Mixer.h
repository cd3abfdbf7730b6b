#pragma once

#include <memory>
#include <string>

namespace engine {

/// The open sound device behind Audio: it decodes the files, and mixes numbered voices.
class Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open(int voiceCount);
    ~Mixer();

    /// False for a file that is missing or can't be decoded.
    bool playMusic(const std::string& file);
    void stopMusic();
    void setMusicPaused(bool paused);

    /// False for a file that is missing or can't be decoded.
    bool loadEffect(const std::string& file);
    /// Plays a loaded effect in place of whatever the voice had.
    void playEffect(int voice, const std::string& file, float gain);
    void stopEffect(int voice);
    void setEffectsPaused(bool paused);
    bool isBusy(int voice) const;

private:
    struct Sounds;

    Mixer();

    std::unique_ptr<Sounds> sounds_;
};

} // namespace engine
