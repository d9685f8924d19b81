/*
 * Plays sounds in named groups, each with its own volume, mute and limit on voices. `Play` asks
 * `MakeRoom` whether the sound may start, cutting another one if need be, and appends it to the
 * group, so each list runs from oldest to newest. `Update` must be called regularly: it moves the
 * fades, stops what has faded out and drops what the device no longer plays. Serials come from one
 * counter for all groups, so `Stop` needs no group name.
 */
#include "platform/framework/sound_groups.h"

#include <algorithm>
#include <utility>

namespace Kavren {

// The factors multiply: a group at 0.5, a sound at 0.8 and a fade halfway through at 0.5 give 0.2.
float SoundGroups::Group::GainOf(const Sound& sound) const {
    return Muted ? 0 : Volume * sound.Params.Volume * sound.Fade;
}

SoundGroups::SoundGroups(AudioDevice& device, std::string assetRoot)
    : m_Device(device), m_AssetRoot(std::move(assetRoot)) {
    if (!m_AssetRoot.empty() && m_AssetRoot.back() != '/')
        m_AssetRoot += '/';
}

SoundGroups::~SoundGroups() {
    for (const auto& [name, group] : m_Groups) {
        for (const Sound& sound : group.Sounds)
            m_Device.Stop(sound.Voice);
    }
}

void SoundGroups::AddGroup(const std::string& name, int voices) {
    // At least one voice, so a full group is never empty and `MakeRoom` can always pick a weakest
    // sound from it. Adding an existing group again only changes its limit.
    m_Groups[name].Voices = std::max(voices, 1);
}

bool SoundGroups::HasGroup(const std::string& name) const {
    return m_Groups.contains(name);
}

void SoundGroups::SetMuted(const std::string& group, bool muted) {
    // An unknown group throws `std::out_of_range`, here as in `SetVolume` and `Play`.
    Group& found = m_Groups.at(group);
    found.Muted = muted;
    ApplyGains(found);
}

void SoundGroups::SetVolume(const std::string& group, float volume) {
    Group& found = m_Groups.at(group);
    found.Volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGains(found);
}

int SoundGroups::Play(const std::string& assetPath, const std::string& group, const PlayParams& params) {
    Group& found = m_Groups.at(group);
    Sound sound{.Serial = ++m_LastSerial, .Voice = 0, .AssetPath = assetPath, .Params = params};
    // A refused sound still gets a serial, and stopping that serial finds nothing and does no
    // harm.
    if (!MakeRoom(found, assetPath, params.Priority))
        return m_LastSerial;

    if (params.FadeInSeconds > 0) {
        sound.Fade = 0;
        // `Fade` runs from 0 to 1, so a fade of 2 seconds moves it by 0.5 per second.
        sound.FadePerSecond = 1 / params.FadeInSeconds;
    }
    sound.Voice = m_Device.Start(m_AssetRoot + assetPath, params.Loop, found.GainOf(sound), params.Pitch);
    found.Sounds.push_back(std::move(sound));
    return m_LastSerial;
}

void SoundGroups::Stop(int serial, float fadeOutSeconds) {
    for (auto& [name, group] : m_Groups) {
        const auto sound = std::find_if(group.Sounds.begin(), group.Sounds.end(),
                                        [serial](const Sound& each) { return each.Serial == serial; });
        if (sound == group.Sounds.end())
            continue;
        // The rate is for the full range, so a sound that is only half faded in goes silent in
        // half of `fadeOutSeconds`.
        if (fadeOutSeconds > 0)
            sound->FadePerSecond = -1 / fadeOutSeconds;
        else
            Cut(group, sound);
    }
}

void SoundGroups::Update(float realSeconds) {
    m_Device.Update();
    for (auto& [name, group] : m_Groups) {
        for (Sound& sound : group.Sounds) {
            sound.Age += realSeconds;
            const float fade = std::clamp(sound.Fade + sound.FadePerSecond * realSeconds, 0.0f, 1.0f);
            // The device is told only when the fade has moved, so a steady sound costs no call.
            if (std::exchange(sound.Fade, fade) != fade)
                m_Device.SetGain(sound.Voice, group.GainOf(sound));
            if (sound.IsStopping() && sound.Fade == 0)
                m_Device.Stop(sound.Voice);
        }
        std::erase_if(group.Sounds, [this](const Sound& sound) { return !m_Device.IsPlaying(sound.Voice); });
    }
}

bool SoundGroups::MakeRoom(Group& group, const std::string& assetPath, int priority) {
    std::vector<Sound>& sounds = group.Sounds;
    const auto isCopy = [&](const Sound& sound) {
        return sound.AssetPath == assetPath && !sound.IsStopping();
    };
    // Searching from the back finds the newest copy. If that one has only just started, the new
    // sound is refused before anything is cut.
    const auto newestCopy = std::find_if(sounds.rbegin(), sounds.rend(), isCopy);
    if (newestCopy != sounds.rend() && newestCopy->Age < kMinRepeatSeconds)
        return false;
    // Searching from the front cuts the oldest copy, which may also free the voice needed below.
    if (std::count_if(sounds.begin(), sounds.end(), isCopy) >= kMaxCopies)
        Cut(group, std::find_if(sounds.begin(), sounds.end(), isCopy));
    if (std::ssize(sounds) < group.Voices)
        return true;

    // What is fading out is missed least, then the lowest priority, then the oldest.
    const auto weakest = std::min_element(sounds.begin(), sounds.end(), [](const Sound& a, const Sound& b) {
        // False sorts before true, so a stopping sound of priority 9 is weaker than a steady one
        // of priority 1. On a tie `min_element` keeps the first, which is the oldest.
        return std::pair(!a.IsStopping(), a.Params.Priority) < std::pair(!b.IsStopping(), b.Params.Priority);
    });
    // An equal priority gives way to the new sound; only a higher one holds its voice.
    if (!weakest->IsStopping() && weakest->Params.Priority > priority)
        return false;
    Cut(group, weakest);
    return true;
}

// Invalidates iterators into the group from this sound on, so callers must search again
// afterwards.
void SoundGroups::Cut(Group& group, std::vector<Sound>::iterator sound) {
    m_Device.Stop(sound->Voice);
    group.Sounds.erase(sound);
}

void SoundGroups::ApplyGains(const Group& group) {
    for (const Sound& sound : group.Sounds)
        m_Device.SetGain(sound.Voice, group.GainOf(sound));
}

} // namespace Kavren
