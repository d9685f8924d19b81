#pragma once

#include <string>

namespace Kavren {

/// Names one playing of a clip. Never reused, so a call on a voice that has ended does nothing.
using VoiceId = int;

/// The loudspeaker, as the host provides it. It plays Ogg Vorbis files and leaves groups, priorities and
/// fades to `SoundGroups`.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Throws `AssetError` when the file is missing or is not Ogg Vorbis.
    virtual VoiceId Start(const std::string& file, bool loop, float gain, float pitch) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// True from the start to the end of a voice, also while the device is suspended.
    virtual bool IsPlaying(VoiceId voice) const = 0;

    /// Feeds the loops and frees what has ended. `SoundGroups` calls it once a frame.
    virtual void Update() = 0;
    /// Holds every voice where it is, for the time that the game's frames stand still or its page is hidden.
    virtual void SetSuspended(bool suspended) = 0;
};

} // namespace Kavren
