/*
 * Plays sound through OpenAL, with one source for each voice. Start takes a short clip from a
 * cache of whole decoded files, or gives a loop its own Stream, which Update then feeds slice by
 * slice. Update also drops the clips that have ended, so it has to run every frame. While the
 * device is suspended nothing is fed or dropped, and voices started in that time wait for the
 * resume.
 */
#include "platform/audio/openal_audio_device.h"

#include "platform/audio/silent_audio_device.h"
#include "platform/audio/vorbis_reader.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <unordered_map>

namespace Kavren {
namespace {

// A loop runs about a second ahead of the ear, which outlasts a stalled frame and costs 200 KB.
constexpr std::size_t kSliceFrames = 8192;
// Six slices of 8192 frames are 49152 frames, about 1.1 seconds at 44.1 kHz; in 16-bit stereo that
// is 196608 bytes.
constexpr std::size_t kSlicesAhead = 6;

// OpenAL copies the samples during the call, so the vector may die on return.
void Decode(VorbisReader& reader, std::size_t frames, ALuint buffer) {
    const std::vector<std::int16_t> samples = reader.Read(frames);
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), reader.SampleRate());
}

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

/// Decodes a loop while it plays, one slice a frame at most, into a ring of buffers.
class Stream {
public:
    // The reader is built before the buffers are made, so a file that throws leaves no buffers
    // behind.
    explicit Stream(const std::string& file) : m_Reader(file) { alGenBuffers(kSlicesAhead, m_Ring.data()); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { alDeleteBuffers(kSlicesAhead, m_Ring.data()); }

    // Takes back the slices that have been played, then adds one new slice if the ring has room.
    // Start calls it once, so a loop begins with a single slice and the ring fills up over the
    // following updates.
    void Feed(ALuint source) {
        // The state is read first: a source that stops during this call still holds slices it has played.
        const bool ranDry = SourceValue(source, AL_SOURCE_STATE) == AL_STOPPED;
        // Buffers come back in the order they were queued, so while fewer than six are queued, the
        // one at m_Next is free to be refilled.
        for (ALint played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            --m_Queued;
        }
        if (m_Queued < kSlicesAhead) {
            Decode(m_Reader, kSliceFrames, m_Ring[m_Next]);
            alSourceQueueBuffers(source, 1, &m_Ring[m_Next]);
            m_Next = (m_Next + 1) % kSlicesAhead;
            ++m_Queued;
        }
        // A source that has played out its queue stops by itself and needs a new start. A source
        // not yet started is in the initial state, not stopped, so the first feed leaves the
        // starting to Start.
        if (ranDry)
            alSourcePlay(source);
    }

private:
    VorbisReader m_Reader;
    std::array<ALuint, kSlicesAhead> m_Ring{};
    std::size_t m_Next = 0;
    std::size_t m_Queued = 0;
};

/// Owns a source and, for a loop, the stream that feeds it.
struct Voice {
    Voice() { alGenSources(1, &Source); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    // This body runs before the members are destroyed, so the source is gone before the stream
    // deletes its buffers. OpenAL refuses to delete a buffer that a source still holds.
    ~Voice() {
        alSourceStop(Source);
        alDeleteSources(1, &Source);
    }

    // A stopped loop has merely run dry and will be fed again, so it does not count as ended.
    bool HasEnded() const { return !Loop && SourceValue(Source, AL_SOURCE_STATE) == AL_STOPPED; }

    ALuint Source = 0;
    std::unique_ptr<Stream> Loop;
};

/// Loops (the music) are streamed; every other clip is short, so it is decoded at its first use and kept.
class OpenAlAudioDevice : public AudioDevice {
public:
    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context) : m_Device(device), m_Context(context) {
        alcMakeContextCurrent(m_Context);
    }

    ~OpenAlAudioDevice() override {
        // The order matters: sources let go of the clips, then the clips are deleted while the
        // context is still current, and the device is closed last.
        m_Voices.clear();
        for (const auto& [file, buffer] : m_Clips)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
        alcCloseDevice(m_Device);
    }

    // If the file throws, the voice is still local and frees its source on the way out.
    VoiceId Start(const std::string& file, bool loop, float gain, float pitch) override {
        auto voice = std::make_unique<Voice>();
        if (loop) {
            voice->Loop = std::make_unique<Stream>(file);
            voice->Loop->Feed(voice->Source);
        } else {
            alSourcei(voice->Source, AL_BUFFER, static_cast<ALint>(Clip(file)));
        }
        alSourcef(voice->Source, AL_GAIN, gain);
        alSourcef(voice->Source, AL_PITCH, pitch);
        // Started while suspended, the source stays in the initial state, which SetSuspended looks
        // for on resuming.
        if (!m_Suspended)
            alSourcePlay(voice->Source);
        m_Voices.emplace(++m_LastVoice, std::move(voice));
        return m_LastVoice;
    }

    void SetGain(VoiceId voice, float gain) override {
        if (const auto found = m_Voices.find(voice); found != m_Voices.end())
            alSourcef(found->second->Source, AL_GAIN, gain);
    }

    void Stop(VoiceId voice) override { m_Voices.erase(voice); }

    bool IsPlaying(VoiceId voice) const override { return m_Voices.contains(voice); }

    void Update() override {
        // Feeding now could restart a loop that had run dry, in the middle of the suspension.
        if (m_Suspended)
            return;
        std::erase_if(m_Voices, [](const auto& entry) { return entry.second->HasEnded(); });
        for (const auto& [id, voice] : m_Voices) {
            if (voice->Loop)
                voice->Loop->Feed(voice->Source);
        }
    }

    void SetSuspended(bool suspended) override {
        m_Suspended = suspended;
        for (const auto& [id, voice] : m_Voices) {
            // Stopped sources are skipped both ways: playing them on resume would repeat a
            // finished clip, and a dry loop is restarted by its next feed.
            const ALint state = SourceValue(voice->Source, AL_SOURCE_STATE);
            if (suspended && state == AL_PLAYING)
                alSourcePause(voice->Source);
            else if (!suspended && (state == AL_PAUSED || state == AL_INITIAL))
                alSourcePlay(voice->Source);
        }
    }

private:
    // The clip is stored after it has been decoded, so a file that throws is tried again at the
    // next call.
    ALuint Clip(const std::string& file) {
        if (const auto found = m_Clips.find(file); found != m_Clips.end())
            return found->second;
        VorbisReader reader(file);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        Decode(reader, reader.FrameCount(), buffer);
        m_Clips.emplace(file, buffer);
        return buffer;
    }

    ALCdevice* m_Device;
    ALCcontext* m_Context;
    std::unordered_map<std::string, ALuint> m_Clips;
    std::map<VoiceId, std::unique_ptr<Voice>> m_Voices;
    VoiceId m_LastVoice = 0;
    bool m_Suspended = false;
};

} // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr))
            return std::make_unique<OpenAlAudioDevice>(device, context);
        alcCloseDevice(device);
    }
    return std::make_unique<SilentAudioDevice>();
}

} // namespace Kavren
