#pragma once

#include "platform/audio/audio_device.h"

#include <map>
#include <string>
#include <vector>

namespace Kavren {

struct PlayParams {
    /// In a full group, a sound takes the voice of one whose priority is not higher.
    int Priority = 0;
    bool Loop = false;
    /// Within the group: it is multiplied by the group's volume.
    float Volume = 1;
    float Pitch = 1;
    float FadeInSeconds = 0;
};

/// Mixes the game's sounds in named groups, each with a volume, a mute switch and a fixed number of voices.
/// It also thins out repeats of one clip, so that twenty shots at once do not drown everything else.
/// Naming a group that was never added throws `std::out_of_range`.
class SoundGroups {
public:
    /// A further copy of a clip replaces the oldest of these.
    static constexpr int kMaxCopies = 3;
    /// Copies that start closer together than this are heard as one louder sound, so only the first plays.
    static constexpr float kMinRepeatSeconds = 0.04f;

    /// `assetRoot` is the folder that holds "Assets/". The device must outlive this object.
    SoundGroups(AudioDevice& device, std::string assetRoot);
    SoundGroups(const SoundGroups&) = delete;
    SoundGroups& operator=(const SoundGroups&) = delete;
    ~SoundGroups();

    /// Music needs two voices to cross-fade.
    void AddGroup(const std::string& name, int voices);
    bool HasGroup(const std::string& name) const;
    /// A muted group goes on playing unheard, so its music is there again when it is unmuted.
    void SetMuted(const std::string& group, bool muted);
    void SetVolume(const std::string& group, float volume);

    /// Returns the sound's serial number, also when it found no voice: what the game sees never depends on
    /// the sound card. Throws `AssetError` when the file is missing or broken.
    int Play(const std::string& assetPath, const std::string& group, const PlayParams& params = {});
    /// Does nothing when that sound has ended.
    void Stop(int serial, float fadeOutSeconds = 0);
    void Update(float realSeconds);

private:
    struct Sound {
        int Serial;
        VoiceId Voice;
        std::string AssetPath;
        PlayParams Params;
        float Age = 0;
        float Fade = 1;
        /// Negative once the sound has been told to stop.
        float FadePerSecond = 0;

        bool IsStopping() const { return FadePerSecond < 0; }
    };

    struct Group {
        int Voices = 0;
        bool Muted = false;
        float Volume = 1;
        /// Oldest first.
        std::vector<Sound> Sounds;

        float GainOf(const Sound& sound) const;
    };

    bool MakeRoom(Group& group, const std::string& assetPath, int priority);
    void Cut(Group& group, std::vector<Sound>::iterator sound);
    void ApplyGains(const Group& group);

    AudioDevice& m_Device;
    std::string m_AssetRoot;
    std::map<std::string, Group> m_Groups;
    int m_LastSerial = 0;
};

} // namespace Kavren
