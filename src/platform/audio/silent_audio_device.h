#pragma once

#include "platform/audio/audio_device.h"

#include <string>
#include <unordered_set>

namespace Kavren {

/// Stands in where there is no sound card. It decodes nothing, but looks at each file's first bytes once, so
/// that a missing sound is the same error with and without a loudspeaker. Only loops count as playing.
class SilentAudioDevice : public AudioDevice {
public:
    VoiceId Start(const std::string& file, bool loop, float gain, float pitch) override;
    void SetGain(VoiceId, float) override {}
    void Stop(VoiceId voice) override { m_Loops.erase(voice); }
    bool IsPlaying(VoiceId voice) const override { return m_Loops.contains(voice); }
    void Update() override {}
    void SetSuspended(bool) override {}

private:
    std::unordered_set<std::string> m_CheckedFiles;
    std::unordered_set<VoiceId> m_Loops;
    VoiceId m_LastVoice = 0;
};

} // namespace Kavren
