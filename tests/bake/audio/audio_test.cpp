/*
 * Tests the audio bake at two levels. The first tests call the synthesis functions directly and
 * compare lengths, samples and peaks with values worked out by hand. The later ones send a
 * one-file content folder through `BakeFile` and look at the written sound or at the reported
 * errors.
 */
#include "bake/audio/audio.h"
#include "bake/audio/midi_length.h"
#include "bake/audio/synthesis.h"
#include "bake/core/files.h"

#include <gmock/gmock.h>

namespace Kavren::Bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kTuneHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=100\nK:C\n";

/// Bakes a content folder that holds this one file, and returns the errors.
std::vector<std::string> BakeFile(const TempFolder& folder, const std::string& file,
                                  const std::string& text) {
    WriteFile(folder / "content" / file, text);
    // Both steps run although the folder holds input for only one, so the idle step must report
    // nothing.
    return Context({.content = folder / "content", .out = folder / "out"})
        .Run({BakeMusic, BakeSounds})
        .errors;
}

TEST(AudioBake, ALoopIsAsLongAsItIsWrittenAndItsTailRingsOnAtItsStart) {
    // Two bars of four beats, played twice: 16 * 0.6 s = 9.6 s. The closing rest counts towards
    // the length.
    EXPECT_DOUBLE_EQ(MidiSeconds(CompileAbc(kTuneHeader + "|: CEGc | G z3 :|\n", {"tune"})), 9.6);

    // Two channels, so these are five frames folded into a loop of two. The tail is longer than
    // the loop and wraps twice: 1 + 10 + 100 = 111 on the left, 2 + 20 + 200 = 222 on the right.
    Waveform tune{2, {1, 2, 3, 4, 10, 20, 30, 40, 100, 200}};
    tune.FoldIntoLoop(2.0 / Waveform::kSampleRate);
    EXPECT_THAT(tune.samples, ElementsAre(111, 222, 33, 44));
}

TEST(AudioBake, LevellingMeetsTheTargetUnlessAPeakWouldClip) {
    Waveform hum = RenderSox("synth 0.5 sine 400 vol 0.01");
    hum.Level(-20, 0.1);
    // -20 dB is an RMS of 0.1, and a sine peaks at the square root of 2 times its RMS.
    EXPECT_NEAR(hum.Peak(), 0.1414, 0.001);

    Waveform click = RenderSox("synth 0.001 sine 1000 vol 0.01 pad 0 0.5");
    click.Level(-20, 0.1);
    // A millisecond of sound in half a second of silence: its peak must rise well above the
    // initial 0.01, yet stop short of full scale.
    EXPECT_THAT(click.Peak(), AllOf(testing::Gt(0.5f), testing::Lt(0.9f)));
}

TEST(AudioBake, TheSameRecipeGivesTheSameBytes) {
    const std::string recipe = "hiss: {abc: ceg, instrument: 11, sox: [synth 0.2 whitenoise vol 0.1]}";
    const TempFolder first;
    const TempFolder second;
    ASSERT_THAT(BakeFile(first, "sounds/a.yaml", recipe), IsEmpty());
    ASSERT_THAT(BakeFile(second, "sounds/a.yaml", recipe), IsEmpty());
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(ReadFile(first / "out/Music/Sounds/hiss.ogg") ==
                ReadFile(second / "out/Music/Sounds/hiss.ogg"));
}

TEST(AudioBake, RefusesWhatWouldSoundWrong) {
    const struct {
        std::string file, text, place, reason;
    } cases[] = {
        {"sounds/a.yaml", "\nx: {sox: [synth 0.1 sine 400 vol 0]}", "a.yaml:2", "silent"},
        {"sounds/a.yaml", "\nx: {sox: [synth 0.1 sine 400 vol 3]}", "a.yaml:2", "clips"},
        {"sounds/a.yaml", "\nx: {sox: [synth 0.1 square 900/200 vol 0.5]}", "a.yaml:2", "DC offset"},
        {"sounds/a.yaml", "\nx: {sox: [synth 0.1 kazoo]}", "a.yaml:2", "sox"},
        {"music/a.abc", kTuneHeader + "CEGc | CEGc |\nCEG | CEGc |\n", "a.abc:7", "Bar"},
        {"music/a.abc", kTuneHeader + "V:1\nC4 | C4 |\nV:2\nE4 |\n", "a.abc", "notes long"},
        {"music/a.abc", kTuneHeader + "C4 |\nQ:1/4=60\nC4 |\n", "a.abc", "one tempo"},
        {"music/a.abc", kTuneHeader + "C4 | C4 |\n", "a.abc", "lasts 4.8 s"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT(BakeFile(TempFolder(), bad.file, bad.text),
                    ElementsAre(AllOf(HasSubstr(bad.place), HasSubstr(bad.reason))));
    }
}

} // namespace
} // namespace Kavren::Bake
