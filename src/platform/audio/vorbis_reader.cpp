/*
 * Wraps the stb_vorbis decoder as an endless source of samples. The constructor settles channels,
 * rate and length, and Read relies on them to size its result and to wrap at the end.
 */
#include "platform/audio/vorbis_reader.h"

#include "platform/core/errors.h"

#include <algorithm>

#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace Kavren {

VorbisReader::VorbisReader(const std::string& file) : m_File(file), m_Decoder(nullptr, stb_vorbis_close) {
    int error = 0;
    m_Decoder.reset(stb_vorbis_open_filename(file.c_str(), &error, nullptr));
    if (!m_Decoder)
        throw AssetError(file, error == VORBIS_file_open_failure ? "cannot be opened"
                                                                 : "is not an Ogg Vorbis file");

    const stb_vorbis_info info = stb_vorbis_get_info(m_Decoder.get());
    m_Channels = std::min(info.channels, 2);
    m_SampleRate = static_cast<int>(info.sample_rate);
    m_FrameCount = stb_vorbis_stream_length_in_samples(m_Decoder.get());
    if (m_FrameCount == 0)
        throw AssetError(file, "holds no sound");
}

std::vector<std::int16_t> VorbisReader::Read(std::size_t frames) {
    std::vector<std::int16_t> samples(frames * m_Channels);
    bool justRewound = false;
    for (std::size_t filled = 0; filled < samples.size();) {
        const int decoded = stb_vorbis_get_samples_short_interleaved(
            m_Decoder.get(), m_Channels, samples.data() + filled, static_cast<int>(samples.size() - filled));
        filled += static_cast<std::size_t>(decoded) * m_Channels;
        // Nothing decoded means the end, so the file is rewound. Nothing again straight after that
        // would loop forever, so it throws. With 10000 frames, a second read of 8192 takes the
        // last 1808 and then 6384 from the start.
        if (decoded == 0 && (justRewound || !stb_vorbis_seek_start(m_Decoder.get())))
            throw AssetError(m_File, "cannot be decoded");
        justRewound = decoded == 0;
    }
    return samples;
}

} // namespace Kavren
