#pragma once

#include <string>

/// Music and sounds by the ids of their tables. An id without a row is logged as an error and plays nothing.
namespace Kavren::SoundExtension {

constexpr int kButtonSound = 10003;

/// Loops, and fades in over whatever was playing.
void PlayMusic(int musicId);
void StopMusic();
void PlaySound(int soundId);

/// Both also store the value in the save.
void Mute(const std::string& group, bool mute);
void SetVolume(const std::string& group, float volume);

} // namespace Kavren::SoundExtension
