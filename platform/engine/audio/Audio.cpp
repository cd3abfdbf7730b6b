/*
 * Keeps the state of the music and effects, and passes each change on to the mixer while a device
 * is open. Both playMusic and playEffect go through load first, and where it fails they start
 * nothing and don't call the observer. voices_ holds the last id given to each voice, and
 * getEffectOn checks it against the mixer, so an effect that has run out counts as gone.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int NoVoice = -1;

} // namespace

Audio::Audio() = default;

Audio::~Audio() = default;

bool Audio::openDevice() {
    // The old mixer's destructor closes SDL's one device, so it must run before a new one opens.
    end();
    mixer_ = Mixer::open(VoiceCount);
    return mixer_ != nullptr;
}

// lastEffect_ is kept, so an id from before can't name a later effect.
void Audio::end() {
    stopMusic();
    voices_ = {};
    effectsPaused_ = false;
    mixer_.reset();
}

bool Audio::load(const std::string& file, bool (Mixer::*decode)(const std::string&)) {
    if (unplayable_.contains(file)) {
        return false;
    }
    // Without a device only the file's existence is checked. With one, decode does the work, and
    // for music it also starts playing.
    if (mixer_ ? (*mixer_.*decode)(file) : files().exists(file)) {
        return true;
    }
    log::error("%s sound: %s", files().exists(file) ? "Corrupt" : "Missing", file);
    unplayable_.insert(file);
    return false;
}

void Audio::playMusic(const std::string& file) {
    // Copied first: the caller may be replaying what getMusic() gave it.
    const Sound sound{.file = file, .isMusic = true};
    stopMusic();
    if (!load(sound.file, &Mixer::playMusic)) {
        return;
    }
    music_ = sound.file;
    if (observer_) {
        observer_(sound);
    }
}

void Audio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
    if (mixer_) {
        mixer_->stopMusic();
    }
}

void Audio::setMusicPaused(bool paused) {
    // A pause without music isn't remembered.
    musicPaused_ = paused && isMusicPlaying();
    if (mixer_) {
        mixer_->setMusicPaused(musicPaused_);
    }
}

bool Audio::preloadEffect(const std::string& file) {
    return load(file, &Mixer::loadEffect);
}

EffectId Audio::playEffect(const std::string& file, float gain) {
    if (!preloadEffect(file)) {
        return NoEffect;
    }
    // Ids only grow, so the lowest belongs to a free voice or else to the oldest effect.
    int voice = 0;
    // With ids 5, 0 and 7 the voice with 0 is taken; with 5, 6 and 7 the one with 5 is cut.
    for (int other = 1; other < VoiceCount; ++other) {
        if (getEffectOn(other) < getEffectOn(voice)) {
            voice = other;
        }
    }
    const EffectId id = voices_[voice] = ++lastEffect_;
    if (mixer_) {
        // Only the mixer's gain is clamped; the observer gets the one that was asked for.
        mixer_->playEffect(voice, file, std::clamp(gain, 0.0f, 1.0f));
    }
    if (observer_) {
        observer_({.file = file, .gain = gain, .id = id});
    }
    return id;
}

void Audio::stopEffect(EffectId id) {
    const int voice = findVoice(id);
    if (voice == NoVoice) {
        return;
    }
    voices_[voice] = NoEffect;
    if (mixer_) {
        mixer_->stopEffect(voice);
    }
}

void Audio::setEffectsPaused(bool paused) {
    effectsPaused_ = paused;
    if (mixer_) {
        mixer_->setEffectsPaused(paused);
    }
}

bool Audio::isEffectPlaying(EffectId id) const {
    return findVoice(id) != NoVoice;
}

EffectId Audio::getEffectOn(int voice) const {
    return !mixer_ || mixer_->isBusy(voice) ? voices_[voice] : NoEffect;
}

// NoEffect also marks free voices, so it is ruled out before it could match one.
int Audio::findVoice(EffectId id) const {
    for (int voice = 0; voice < VoiceCount && id != NoEffect; ++voice) {
        if (voices_[voice] == id && getEffectOn(voice) == id) {
            return voice;
        }
    }
    return NoVoice;
}

Audio& audio() {
    return immortal<Audio>();
}

} // namespace engine
