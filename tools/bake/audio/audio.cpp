/*
 * Turns ABC tunes into looping music and YAML recipes into short sounds, both as Ogg files. The
 * two Bake functions only queue jobs on the context; the slow synthesis runs later, possibly on
 * several threads, when a job is due and the cache has no bytes for its key. Each job therefore
 * carries its own copy of its source or recipe. The key must cover whatever shapes the sound,
 * since a cache hit skips the synthesis altogether.
 */
#include "bake/audio/audio.h"

#include "bake/audio/midi_length.h"
#include "bake/audio/synthesis.h"

#include <fmt/core.h>

#include <set>

namespace Kavren::Bake {
namespace {

/// Part of every cache key: raise it when a change in this folder alters the baked sound.
constexpr std::string_view kRecipeVersion = "audio 1";

constexpr double kShortestTuneSeconds = 30;
constexpr float kMusicDecibels = -17;
constexpr int kMusicQuality = 0;

constexpr float kSoundDecibels = -13;
/// About the time over which the ear judges how loud a short sound is.
constexpr double kSoundWindowSeconds = 0.1;
constexpr int kSoundQuality = 3;
/// The instruments play far more softly than SoX's oscillators; this lets a recipe mix the two.
constexpr float kPhraseDecibels = -16;

// The length comes from the MIDI data because the rendered audio also holds the ringing of the
// last notes. That tail is folded in before levelling, so that the loop is measured as it will be
// heard; a window of the whole length makes this its average loudness.
std::string MakeTune(const Source& source) {
    const std::string midi = CompileAbc(source.text, source.At());
    const double seconds = MidiSeconds(midi);
    if (seconds < kShortestTuneSeconds)
        throw ContentError(source.At(), fmt::format("it lasts {:.1f} s; a tune needs {} s before it repeats",
                                                    seconds, kShortestTuneSeconds));
    Waveform tune = RenderMidi(midi);
    tune.FoldIntoLoop(seconds);
    tune.Level(kMusicDecibels, seconds);
    return EncodeOgg(tune, kMusicQuality);
}

/// A sound is the sum of its SoX layers and of its phrase, if it has one.
struct Recipe {
    std::vector<std::string> layers;
    std::string abc;
    Location at;

    // Tempo and instrument are covered because ReadRecipe writes them into `abc`. `at` is left
    // out, so moving a recipe to another line keeps its key.
    Hash Digest() const {
        Hash hash = Hash().Add(kRecipeVersion).Add(abc);
        for (const std::string& layer : layers)
            hash.Add(layer);
        return hash;
    }
};

Recipe ReadRecipe(const Yaml& yaml) {
    yaml.AllowKeys({"sox", "abc", "instrument", "tempo"});
    Recipe recipe{.at = yaml.at};
    if (const Yaml* layers = yaml.Find("sox")) {
        for (const Yaml& layer : layers->AsList())
            recipe.layers.push_back(layer.AsString());
    }
    if (const Yaml* phrase = yaml.Find("abc")) {
        // Only braces are special to fmt, so both percent signs reach abc2midi, which takes %%MIDI
        // as a directive.
        recipe.abc = fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n",
                                 yaml.IntOr("tempo", 120), yaml.At("instrument").AsInt(), phrase->AsString());
    }
    return recipe;
}

std::string MakeSound(const Recipe& recipe) {
    try {
        Waveform sound;
        if (!recipe.abc.empty()) {
            sound = RenderMidi(CompileAbc(recipe.abc, recipe.at)).ToMono();
            // Levelled before the layers join, so that a layer's volume is set against a phrase of
            // known strength.
            sound.Level(kPhraseDecibels, kSoundWindowSeconds);
        }
        for (const std::string& layer : recipe.layers)
            sound.Mix(RenderSox(layer));
        // A recipe with neither layers nor phrase is still empty here; TrimTail accepts that, and
        // Level then throws.
        sound.TrimTail();
        sound.Level(kSoundDecibels, kSoundWindowSeconds);
        return EncodeOgg(sound, kSoundQuality);
    } catch (const ContentError&) {
        // ContentError is itself a runtime_error; without this clause the next one would put a
        // second place in front of its message.
        throw;
    } catch (const std::runtime_error& failure) {
        throw ContentError(recipe.at, failure.what());
    }
}

void AddCachedJob(Context& context, const std::string& name, const std::string& output, const Hash& key,
                  const std::function<std::string()>& make) {
    // `key` serves twice: together with the program's digest it decides whether the job runs, and
    // alone it finds the cached bytes. `context` is held by reference and must outlive the job.
    context.Add({name, key, [&context, output, key, make] {
                     return Outputs{{output, context.Cached(key, make)}};
                 }});
}

} // namespace

void BakeMusic(Context& context) {
    for (const Source& source : context.Sources("music", ".abc")) {
        AddCachedJob(context, source.file, "Music/BackGroundMusic/" + source.name + ".ogg",
                     Hash().Add(kRecipeVersion).Add(source.text), [source] { return MakeTune(source); });
    }
}

void BakeSounds(Context& context) {
    // Kept across the files, because all sounds land in one output folder.
    std::set<std::string> names;
    for (const Source& source : context.Sources("sounds", ".yaml")) {
        const Yaml sounds = source.ParseYaml();
        for (const Yaml& sound : sounds.AsMap()) {
            if (!names.insert(sound.key).second)
                sound.Fail("there is already a sound named " + sound.key);
            const Recipe recipe = ReadRecipe(sound);
            AddCachedJob(context, source.file + ": " + sound.key, "Music/Sounds/" + sound.key + ".ogg",
                         recipe.Digest(), [recipe] { return MakeSound(recipe); });
        }
    }
}

} // namespace Kavren::Bake
