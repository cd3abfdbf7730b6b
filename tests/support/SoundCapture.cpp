/*
 * Registers an observer that holds a pointer to this capture, so the destructor clears it before
 * the lists go.
 */
#include "support/SoundCapture.h"

namespace test {

SoundCapture::SoundCapture() {
    engine::audio().setObserver([this](const engine::Audio::Sound& sound) {
        all_.push_back(sound);
        if (!sound.isMusic) {
            effects_.push_back(sound.file);
        }
    });
}

SoundCapture::~SoundCapture() {
    engine::audio().setObserver({});
}

} // namespace test
