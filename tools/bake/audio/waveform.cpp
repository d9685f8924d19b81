/*
 * Holds the arithmetic on samples between synthesis and encoding, and the encoding itself. Samples
 * of all channels lie in one interleaved vector, so lengths in seconds become frames first and are
 * then multiplied by the channel count. The editing methods work in place, and their order
 * matters: a tail is folded or trimmed before Level measures the result. EncodeOgg decodes its own
 * output again, since a lossy encoder can raise peaks that Level had limited.
 */
#include "bake/audio/waveform.h"

#include "bake/core/files.h"
#include "bake/core/process.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace Kavren::Bake {
namespace {

constexpr float kSilence = 0.002f;
// Vorbis overshoots sharp attacks by a decibel or two.
constexpr float kPeakCeiling = 0.75f;
constexpr float kClipping = 0.999f;
// About 48 dB below the peak.
constexpr float kInaudibleShareOfPeak = 0.004f;
constexpr float kLargestOffsetShareOfPeak = 0.05f;
constexpr double kEndFadeSeconds = 0.01;

std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Waveform::kSampleRate));
}

// Slides a window over the samples, adding the newest square and taking off the one that drops
// out. A sound shorter than the window is still divided by the whole window and so counts as
// quieter: 0.05 s at an RMS of 0.4 in a window of 0.1 s gives sqrt(0.16 / 2), about 0.28.
double LoudestRms(const std::vector<float>& samples, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

} // namespace

Waveform Waveform::FromBytes(std::string_view bytes, int channels) {
    // Bytes left over after the last whole float are dropped.
    Waveform waveform{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (!waveform.samples.empty())
        std::memcpy(waveform.samples.data(), bytes.data(), waveform.samples.size() * sizeof(float));
    return waveform;
}

// The view points into `samples` and is valid only until that vector changes size or goes away.
std::string_view Waveform::Bytes() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

Waveform Waveform::ToMono() const {
    Waveform mono{1, std::vector<float>(Frames())};
    // Averages the channels, so the result cannot exceed the input's peak: 0.4 and 0.2 become 0.3.
    // The samples must form whole frames.
    for (std::size_t i = 0; i < samples.size(); ++i)
        mono.samples[i / channels] += samples[i] / static_cast<float>(channels);
    return mono;
}

void Waveform::Mix(const Waveform& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[i] += other.samples[i];
}

void Waveform::FoldIntoLoop(double seconds) {
    const std::size_t length = FramesIn(seconds) * channels;
    // `length` is a multiple of the channel count, which keeps left on left. The remainder lets a
    // tail longer than the loop wrap round more than once. `length` must not be 0 here; MakeTune's
    // shortest length sees to that.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void Waveform::TrimTail() {
    const float inaudible = Peak() * kInaudibleShareOfPeak;
    while (!samples.empty() && std::abs(samples.back()) <= inaudible)
        samples.pop_back();
    // The loop above may stop inside a frame; this drops the incomplete one.
    samples.resize(Frames() * channels);

    const std::size_t fade = std::min(FramesIn(kEndFadeSeconds) * channels, samples.size());
    // Runs backwards from the end, where the factor is 0, and rises towards 1.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Waveform::Level(float decibels, double windowSeconds) {
    // An empty waveform has a peak of 0 and throws below, before anything is divided by its size
    // or loudness.
    const float peak = Peak();
    if (peak < kSilence)
        throw std::runtime_error("it is silent");

    // A constant offset would count as loudness, and is heard only as a thump.
    const double offset = std::accumulate(samples.begin(), samples.end(), 0.0) / std::ssize(samples);
    if (std::abs(offset) > peak * kLargestOffsetShareOfPeak)
        throw std::runtime_error("it has a DC offset; write a falling SoX sweep as 900-200, not 900/200");

    const double rms = LoudestRms(samples, FramesIn(windowSeconds) * channels);
    // The smaller gain wins. At -13 dB the target RMS is 0.224; with an RMS of 0.1 and a peak of
    // 0.5 that asks for 2.24, but the ceiling allows 0.75 / 0.5 = 1.5.
    const float gain = std::min(static_cast<float>(std::pow(10, decibels / 20) / rms), kPeakCeiling / peak);
    for (float& sample : samples)
        sample *= gain;
}

std::string EncodeOgg(const Waveform& waveform, int quality) {
    const TempFolder folder;
    const std::string raw = folder / "in.f32";
    const std::string ogg = folder / "out.ogg";
    WriteFile(raw, waveform.Bytes());
    // -R fixes the stream's serial number, which is otherwise random.
    RunProgram({"sox", "-R", "-r", std::to_string(Waveform::kSampleRate), "-c",
                std::to_string(waveform.channels), raw, "-C", std::to_string(quality), "--comment", "", ogg});

    // The samples are compared as floats, in the same raw form that the input had.
    const ProgramOutput decoded = RunProgram({"sox", ogg, "-t", "f32", "-"});
    if (Waveform::FromBytes(decoded.out, waveform.channels).Peak() >= kClipping)
        throw std::runtime_error("it clips once encoded; soften its sharpest edges");
    return ReadFile(ogg);
}

} // namespace Kavren::Bake
