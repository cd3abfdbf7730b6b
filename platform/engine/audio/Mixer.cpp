/*
 * Plays music and effects through SDL_mixer, whose device and channels belong to the whole
 * process. Voice numbers are its channel numbers. The decoded sounds stay in Sounds while channels
 * play from them, and an effect must have been loaded before playEffect.
 */
#include "engine/audio/Mixer.h"

#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
/// About 23 ms: a jump is heard as it is seen, and a busy machine still doesn't stutter.
constexpr int BufferSamples = 1024;

constexpr int AllVoices = -1;
constexpr int Forever = -1;
// SDL_mixer counts the repeats after the first playing, so 0 plays once.
constexpr int Once = 0;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

} // namespace

struct Mixer::Sounds {
    /// Streamed from its file, whereas effects are decoded whole.
    std::unique_ptr<Mix_Music, Free> music;
    // Effects stay here until the mixer is destroyed, so a playing channel never loses its data.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
};

std::unique_ptr<Mixer> Mixer::open(int voiceCount) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) {
        // A failed open must give back the subsystem that was started above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(voiceCount);
    // The constructor is private, out of make_unique's reach.
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::Mixer() : sounds_(std::make_unique<Sounds>()) {}

Mixer::~Mixer() {
    // Sounds must be freed while SDL_mixer is still open.
    sounds_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(const std::string& file) {
    sounds_->music.reset(Mix_LoadMUS(files().find(file).c_str()));
    return sounds_->music && Mix_PlayMusic(sounds_->music.get(), Forever) == 0;
}

void Mixer::stopMusic() {
    // Freeing music that is playing also halts it.
    sounds_->music.reset();
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Mixer::loadEffect(const std::string& file) {
    auto& effect = sounds_->effects[file];
    if (!effect) {
        effect.reset(Mix_LoadWAV(files().find(file).c_str()));
    }
    return effect != nullptr;
}

void Mixer::playEffect(int voice, const std::string& file, float gain) {
    // A channel keeps its volume, so it is set for every effect. A gain of 0.5 gives 64 of 128.
    Mix_Volume(voice, static_cast<int>(gain * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, sounds_->effects.at(file).get(), Once);
}

void Mixer::stopEffect(int voice) {
    Mix_HaltChannel(voice);
}

void Mixer::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(AllVoices) : Mix_Resume(AllVoices);
}

bool Mixer::isBusy(int voice) const {
    return Mix_Playing(voice) != 0;
}

} // namespace engine
