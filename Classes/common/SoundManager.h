#pragma once

#include "common/Singleton.h"
#include "engine/audio/Audio.h"

#include <map>
#include <string>

namespace vorlisk {

/// The keys of the effects, by their role.
namespace sound {
inline constexpr const char* Button = "1";
inline constexpr const char* Collect = "2";
inline constexpr const char* BrickHit = "3";
inline constexpr const char* DartHit = "4";
inline constexpr const char* FreezeHit = "5";
inline constexpr const char* OilHit = "6";
inline constexpr const char* SlowHit = "7";
inline constexpr const char* UnbreakableHit = "8";
inline constexpr const char* Jump = "9";
inline constexpr const char* RoundLost = "10";
inline constexpr const char* RoundWon = "11";
inline constexpr const char* ThrowBall = "12";
inline constexpr const char* ThrowDart = "13";
inline constexpr const char* Congratulation = "14";
inline constexpr const char* Swing = "15";
inline constexpr const char* Struck = "16";
inline constexpr const char* OpenChest = "17";
inline constexpr const char* Unavailable = "18";
} // namespace sound

inline constexpr const char* MenuMusic = "sounds/mainmenu.mp3";

/// Starts every sound of the game, as far as the player's two switches allow.
/// Reached through `Singleton<SoundManager>::get()`.
class SoundManager {
public:
    /// Preloads every effect, so that the first jump is not late.
    SoundManager();

    /// Loops. Music that is already playing is not restarted.
    void playMusic(const std::string& path);
    void stopMusic();
    /// Starts the last music again, unless it is playing.
    void rePlayMusic();
    void pauseMusic();
    void resumeMusic();

    /// A key never sounds twice at once: it cuts its own previous instance.
    void playSound(const std::string& key, float volume = 1);

private:
    void playEffect(const std::string& key, float volume);

    std::string musicPath_;
    std::map<std::string, std::string> files_;
    std::map<std::string, engine::EffectId> instances_;
};

inline void playSound(const std::string& key, float volume = 1) {
    Singleton<SoundManager>::get().playSound(key, volume);
}

} // namespace vorlisk
