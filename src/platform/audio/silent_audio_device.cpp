/*
 * Gives out voice numbers without making a sound. A file is remembered once its signature has
 * passed, so a bad one throws at every start.
 */
#include "platform/audio/silent_audio_device.h"

#include "platform/core/errors.h"

#include <fstream>
#include <string_view>

namespace Kavren {
namespace {

void CheckSignature(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw AssetError(file, "cannot be opened");

    constexpr std::string_view kSignature = "OggS";
    // Starts as zeros, so a file shorter than the signature fails the comparison as well.
    std::string start(kSignature.size(), '\0');
    stream.read(start.data(), kSignature.size());
    if (start != kSignature)
        throw AssetError(file, "is not an Ogg Vorbis file");
}

} // namespace

VoiceId SilentAudioDevice::Start(const std::string& file, bool loop, float, float) {
    if (!m_CheckedFiles.contains(file)) {
        CheckSignature(file);
        m_CheckedFiles.insert(file);
    }
    ++m_LastVoice;
    if (loop)
        m_Loops.insert(m_LastVoice);
    return m_LastVoice;
}

} // namespace Kavren
