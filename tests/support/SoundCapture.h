#pragma once

#include "engine/audio/Audio.h"

#include <vector>

namespace test {

/// Notes every sound that starts while it lives. What plays now is `engine::audio()`'s to tell.
class SoundCapture {
public:
    SoundCapture();
    ~SoundCapture();

    /// The files of the effects since the last call, such as "sounds/jump.mp3".
    std::vector<std::string> takeEffects() { return std::exchange(effects_, {}); }
    /// Every sound so far, music included, with its gain and id.
    const std::vector<engine::Audio::Sound>& getAll() const { return all_; }

private:
    std::vector<std::string> effects_;
    std::vector<engine::Audio::Sound> all_;
};

} // namespace test
