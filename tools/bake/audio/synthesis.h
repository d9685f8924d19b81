#pragma once

#include "bake/audio/waveform.h"
#include "bake/core/error.h"

#include <string>

namespace Kavren::Bake {

/// The MIDI file of an ABC tune. Whatever abc2midi objects to, even a bar of the wrong length, is refused at
/// `at`; when that has no line, the tune is the whole file and the error names the tune's own line.
std::string CompileAbc(const std::string& abc, const Location& at);

/// Plays a MIDI file on the General MIDI instruments, in stereo, until its last notes have died away.
Waveform RenderMidi(const std::string& midi);

/// Runs a chain of SoX effects that starts from nothing ("synth 0.2 sine 440 fade 0 0.2 0.1"), in mono.
/// Throws when it clips on the way.
Waveform RenderSox(const std::string& effects);

} // namespace Kavren::Bake
