/*
 * Runs the outside programs that make sound: abc2midi turns ABC into MIDI, fluidsynth plays MIDI,
 * and SoX builds a sound from effects. The first two exchange files in a scratch folder that lasts
 * for one call, while SoX sends its samples through standard output. The audio comes back as raw
 * floats without a header, so the rate and channel count asked for on each command line must match
 * what Waveform is told.
 */
#include "bake/audio/synthesis.h"

#include "bake/core/files.h"
#include "bake/core/process.h"
#include "bake/core/text.h"

#include <stdexcept>
#include <vector>

namespace Kavren::Bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

/// abc2midi carries on after a mistake, and prints "Warning in line-char 12-30 : Bar 3 has 7 time units".
void RefuseComplaints(std::string_view printed, Location at) {
    constexpr std::string_view kPlace = " in line-char ";
    for (std::string_view line : Split(printed, '\n')) {
        if (!line.starts_with("Error") && !line.starts_with("Warning"))
            continue;
        if (const std::size_t place = line.find(kPlace); place != line.npos) {
            line.remove_prefix(place + kPlace.size());
            if (at.line == 0)
                at.line = ParseNumber<int>(line.substr(0, line.find('-'))).value_or(0);
            // Cuts "12-30 : " as well, which leaves "Bar 3 has 7 time units".
            line.remove_prefix(line.find(": ") + 2);
        }
        throw ContentError(at, std::string(line));
    }
}

} // namespace

std::string CompileAbc(const std::string& abc, const Location& at) {
    const TempFolder folder;
    WriteFile(folder / "tune.abc", abc);
    // Complaints are looked at before the file, because abc2midi may write one in spite of them.
    RefuseComplaints(RunProgram({"abc2midi", folder / "tune.abc", "-o", folder / "tune.mid"}).out, at);
    if (!std::filesystem::exists(folder / "tune.mid"))
        throw ContentError(at, "it holds no tune; one starts with X: and K: lines");
    return ReadFile(folder / "tune.mid");
}

Waveform RenderMidi(const std::string& midi) {
    // Checked first, so that the error names the package to install.
    if (!std::filesystem::exists(kSoundFont))
        throw std::runtime_error(std::string(kSoundFont) + " is missing; install fluidr3mono-gm-soundfont");

    const TempFolder folder;
    WriteFile(folder / "tune.mid", midi);
    // The empty command file keeps the user's own settings out. Loading samples on demand unpacks only the
    // instruments in use, which saves seconds.
    WriteFile(folder / "commands", "");
    RunProgram({"fluidsynth", "-niq", "-f", folder / "commands", "-o", "synth.dynamic-sample-loading=1", "-g",
                "0.5", "-r", std::to_string(Waveform::kSampleRate), "-T", "raw", "-O", "float", "-F",
                folder / "tune.f32", kSoundFont, folder / "tune.mid"});
    return Waveform::FromBytes(ReadFile(folder / "tune.f32"), 2);
}

Waveform RenderSox(const std::string& effects) {
    // -R seeds the noise.
    std::vector<std::string> command = {
        "sox", "-R", "-r", std::to_string(Waveform::kSampleRate), "-c", "1", "-n", "-t", "f32", "-"};
    // The words go to SoX as separate arguments, split at spaces alone, so quotes do not group
    // them. Doubled spaces give empty words, which are dropped.
    for (const std::string_view word : Split(effects, ' ')) {
        if (!word.empty())
            command.emplace_back(word);
    }
    // A synth without a length would never end.
    command.insert(command.end(), {"trim", "0", "10"});

    const ProgramOutput output = RunProgram(command);
    // SoX only warns about clipping, on its error stream, so the text has to be searched.
    if (output.err.find("clipped") != std::string::npos)
        throw std::runtime_error("it clips; put a lower `vol` straight after the synth");
    return Waveform::FromBytes(output.out, 1);
}

} // namespace Kavren::Bake
