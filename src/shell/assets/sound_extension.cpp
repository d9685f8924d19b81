/*
 * Plays table rows through the sound system and keeps mute and volume settings in step with it.
 * Music is tracked by one serial id, so a new tune first fades out the last one; sounds are
 * started and not tracked.
 */
#include "shell/assets/sound_extension.h"

#include "platform/core/random.h"
#include "shell/assets/asset_utility.h"
#include "shell/assets/row_lookup.h"
#include "shell/profile/constant.h"
#include "shell/tables/asset_rows.h"

namespace Kavren::SoundExtension {

namespace {
constexpr float FadeVolumeDuration = 1;
std::optional<int> s_MusicSerialId;
} // namespace

void PlayMusic(int musicId) {
    // Runs before the row is looked up, so an unknown id still ends the current tune.
    StopMusic();
    const DRMusic* row = FindRowOrLog<DRMusic>(musicId);
    if (!row)
        return;
    Log::Write(LogKind::Sound, std::to_string(musicId));
    s_MusicSerialId =
        GameEntry::Sound().Play(AssetUtility::GetMusicAsset(row->AssetName), "Music",
                                {.Priority = 64, .Loop = true, .FadeInSeconds = FadeVolumeDuration});
}

void StopMusic() {
    if (s_MusicSerialId)
        GameEntry::Sound().Stop(*s_MusicSerialId, FadeVolumeDuration);
    // Cleared so that a second call does not stop the same serial id again.
    s_MusicSerialId.reset();
}

void PlaySound(int soundId) {
    const DRSound* row = FindRowOrLog<DRSound>(soundId);
    if (!row)
        return;
    Log::Write(LogKind::Sound, std::to_string(soundId));
    // The row holds offsets from normal pitch: -0.1 and 0.1 give a range of 0.9 to 1.1.
    const float pitch = Random::Looks().Range(1 + row->PitchMin, 1 + row->PitchMax);
    GameEntry::Sound().Play(
        AssetUtility::GetSoundAsset(row->AssetName), "Sound",
        {.Priority = row->Priority, .Loop = row->Loop, .Volume = row->Volume, .Pitch = pitch});
}

void Mute(const std::string& group, bool mute) {
    // An unknown group returns here, before anything is written to the settings.
    if (!GameEntry::Sound().HasGroup(group))
        return;
    GameEntry::Sound().SetMuted(group, mute);
    GameEntry::Setting().SetBool(Constant::Setting::SoundGroupMuted(group), mute);
}

void SetVolume(const std::string& group, float volume) {
    if (!GameEntry::Sound().HasGroup(group))
        return;
    GameEntry::Sound().SetVolume(group, volume);
    GameEntry::Setting().SetFloat(Constant::Setting::SoundGroupVolume(group), volume);
}

} // namespace Kavren::SoundExtension
