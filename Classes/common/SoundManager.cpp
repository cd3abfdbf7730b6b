/*
 * Plays music and effects through the shared audio engine, asking the player's stored switches
 * before it starts anything. Music is tracked by the path last accepted, so that it can be started
 * again later; effects are looked up by key, with the latest instance of each key remembered. The
 * preferences must be initialized before the first request to play.
 */
#include "common/SoundManager.h"

#include "common/Preferences.h"
#include "engine/core/Assert.h"

namespace vorlisk {

using engine::audio;

SoundManager::SoundManager() {
    files_ = {
        {sound::Button, "sounds/button.mp3"},
        {sound::Collect, "sounds/collect.mp3"},
        {sound::BrickHit, "sounds/hit_brick.mp3"},
        {sound::DartHit, "sounds/hit_dart_mob.mp3"},
        {sound::FreezeHit, "sounds/hit_freeze.mp3"},
        {sound::OilHit, "sounds/hit_oil.mp3"},
        {sound::SlowHit, "sounds/hit_slow.mp3"},
        {sound::UnbreakableHit, "sounds/hit_unbroken.mp3"},
        {sound::Jump, "sounds/jump.mp3"},
        {sound::RoundLost, "sounds/pvp_lose.mp3"},
        {sound::RoundWon, "sounds/pvp_win.mp3"},
        {sound::ThrowBall, "sounds/throw_ball.mp3"},
        {sound::ThrowDart, "sounds/throw_dart.mp3"},
        {sound::Congratulation, "sounds/upgr_complete.mp3"},
        {sound::Swing, "sounds/chem_gio.mp3"},
        {sound::Struck, "sounds/danh_trung.mp3"},
        {sound::OpenChest, "sounds/openchest.mp3"},
        {sound::Unavailable, "sounds/unavailable.mp3"},
    };
    for (const auto& [key, file] : files_) {
        audio().preloadEffect(file);
    }
}

void SoundManager::playMusic(const std::string& path) {
    if (!qx::get<MusicDataInfo>()) {
        return;
    }
    if (path != musicPath_) {
        // The old music has to stop first, because rePlayMusic() starts nothing while music is
        // playing. For an unchanged path this is skipped and the music runs on.
        stopMusic();
        musicPath_ = path;
    }
    rePlayMusic();
}

void SoundManager::stopMusic() {
    audio().stopMusic();
}

void SoundManager::rePlayMusic() {
    // The path is empty until playMusic() has accepted one, so there may be nothing to start.
    if (qx::get<MusicDataInfo>() && !audio().isMusicPlaying() && !musicPath_.empty()) {
        audio().playMusic(musicPath_);
    }
}

void SoundManager::pauseMusic() {
    audio().pauseMusic();
}

void SoundManager::resumeMusic() {
    audio().resumeMusic();
}

void SoundManager::playSound(const std::string& key, float volume) {
    // Unknown keys are stopped here, before at() in playEffect() would throw. With sound switched
    // off the key is not checked.
    if (qx::get<SoundDataInfo>() && ENGINE_ASSERT(files_.contains(key))) {
        playEffect(key, volume);
    }
}

void SoundManager::playEffect(const std::string& key, float volume) {
    // The first use of a key inserts a default id. The reference lets the new id replace the old
    // one in place.
    engine::EffectId& instance = instances_[key];
    audio().stopEffect(instance);
    instance = audio().playEffect(files_.at(key), volume);
}

} // namespace vorlisk
