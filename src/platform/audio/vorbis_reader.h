#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace Kavren {

/// Decodes a mono or stereo Ogg Vorbis file, a slice at a time, into interleaved 16-bit samples.
class VorbisReader {
public:
    /// Throws `AssetError` when the file is missing, broken or empty.
    explicit VorbisReader(const std::string& file);

    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    std::size_t FrameCount() const { return m_FrameCount; }

    /// The next `frames` frames. After its last frame the file goes on with its first, without a gap.
    std::vector<std::int16_t> Read(std::size_t frames);

private:
    std::string m_File;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_Decoder;
    int m_Channels = 0;
    int m_SampleRate = 0;
    std::size_t m_FrameCount = 0;
};

} // namespace Kavren
