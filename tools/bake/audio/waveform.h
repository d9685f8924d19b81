#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Kavren::Bake {

/// Sound between synthesis and encoding: interleaved floats, where 1 is full scale.
struct Waveform {
    static constexpr int kSampleRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    static Waveform FromBytes(std::string_view bytes, int channels);
    std::string_view Bytes() const;

    std::size_t Frames() const { return samples.size() / channels; }
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
    float Peak() const;

    Waveform ToMono() const;
    /// Adds a waveform with as many channels; the longer of the two gives the length.
    void Mix(const Waveform& other);
    /// Cuts it to `seconds` and adds what rang on after that to the start, so that it repeats without a gap.
    void FoldIntoLoop(double seconds);
    /// Drops the inaudible end and fades out just before it, so that it stops without a click.
    void TrimTail();
    /// Scales it until its loudest stretch of `windowSeconds` has that RMS level, or less if its peak would
    /// leave the encoder too little headroom. Throws when it is silent or has a DC offset.
    void Level(float decibels, double windowSeconds);
};

/// Encodes at a Vorbis quality of 0 to 10. Throws when the result clips once it is decoded.
std::string EncodeOgg(const Waveform& waveform, int quality);

} // namespace Kavren::Bake
