/*
 * Works out how long a tune lasts from the bytes of its MIDI file, without playing it. MidiSeconds
 * takes the time unit from the header, then has ReadTrack add up the ticks of each later chunk and
 * gather tempos in one shared set. MidiReader is a shrinking view: what is read leaves its front,
 * so the order of calls must follow the file's layout, and reading past the end throws.
 */
#include "bake/audio/midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace Kavren::Bake {
namespace {

constexpr std::uint32_t kMetaEvent = 0xFF;
constexpr std::uint32_t kSetTempo = 0x51;
constexpr std::uint32_t kProgramChange = 0xC0;
constexpr std::uint32_t kChannelPressure = 0xD0;

class MidiReader {
public:
    explicit MidiReader(std::string_view bytes) : m_Bytes(bytes) {}

    bool AtEnd() const { return m_Bytes.empty(); }

    MidiReader Take(std::size_t count) {
        if (count > m_Bytes.size())
            throw std::runtime_error("its MIDI file is cut short");
        const MidiReader taken(m_Bytes.substr(0, count));
        m_Bytes.remove_prefix(count);
        return taken;
    }

    MidiReader Chunk() {
        Take(4);
        return Take(Number(4));
    }

    std::uint32_t Number(std::size_t bytes) {
        std::uint32_t value = 0;
        // The most significant byte comes first: 01 E0 gives 1 * 256 + 224 = 480. Without the
        // cast, a byte above 7F could be sign-extended over the bits already read.
        for (const char byte : Take(bytes).m_Bytes)
            value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    std::uint32_t VariableNumber() {
        std::uint32_t value = 0;
        // Each byte gives seven bits, and its high bit says that another follows: 83 60 gives 3 *
        // 128 + 96 = 480.
        for (std::uint32_t byte = 0x80; byte & 0x80;) {
            byte = Number(1);
            value = value << 7 | (byte & 0x7F);
        }
        return value;
    }

private:
    std::string_view m_Bytes;
};

/// The tick at which a track ends. abc2midi writes neither running status nor system-exclusive events.
std::uint32_t ReadTrack(MidiReader track, std::set<std::uint32_t>& tempos) {
    std::uint32_t tick = 0;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        const std::uint32_t status = track.Number(1);
        if (status == kMetaEvent) {
            const std::uint32_t type = track.Number(1);
            MidiReader data = track.Take(track.VariableNumber());
            if (type == kSetTempo)
                tempos.insert(data.Number(3));
        } else {
            const std::uint32_t command = status & 0xF0;
            // A wrong count here would make the next data byte pass for a time gap.
            track.Take(command == kProgramChange || command == kChannelPressure ? 1 : 2);
        }
    }
    return tick;
}

} // namespace

double MidiSeconds(std::string_view midi) {
    MidiReader file(midi);
    MidiReader header = file.Chunk();
    header.Take(4);
    const double ticksPerEighth = header.Number(2) / 2.0;

    std::set<std::uint32_t> microsecondsPerQuarter;
    std::uint32_t end = 0;
    while (!file.AtEnd())
        end = std::max(end, ReadTrack(file.Chunk(), microsecondsPerQuarter));

    // Repeating the same tempo is fine, as the set holds it once; a file that sets none is refused
    // too.
    if (microsecondsPerQuarter.size() != 1)
        throw std::runtime_error("it must keep one tempo");
    // An eighth is half a quarter, hence 2e6. At 480 ticks per quarter, an end at 30730 is 128.04
    // eighths, rounded to 128; with 500000 microseconds per quarter that makes 32 s.
    return std::round(end / ticksPerEighth) * *microsecondsPerQuarter.begin() / 2e6;
}

} // namespace Kavren::Bake
