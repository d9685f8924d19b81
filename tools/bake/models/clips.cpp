/*
 * Builds a model's animation clips from their YAML descriptions and assigns them to numbered
 * states. AddClips reads the `always` clips first, then one clip for each state, and fills the
 * channels that a state leaves free from the `always` ones. ClipReader finds a clip by name,
 * retimes it through Timing and matches its limbs to the model's by name, so the limbs must exist
 * already. AddTrack lets the earliest track win, so the order of its calls decides what overrides
 * what.
 */
#include "bake/models/clips.h"

#include "bake/core/text.h"
#include "bake/models/values.h"

#include <algorithm>

namespace Kavren::Bake {
namespace {

/// Turns a clip's key times, which are fractions of its length, into seconds. The two sides of the strike
/// stretch separately, so that one swing fits monsters that hit at different moments.
struct Timing {
    float length = 1;
    float strikeFraction = 0.5f;
    float strikeSeconds = 0.5f;

    // With a length of 2 and a strike at fraction 0.5 and 0.6 seconds, 0.25 gives 0.6 * 0.25 / 0.5
    // = 0.3, and 0.75 gives the middle between 0.6 and 2, which is 1.3. ReadTiming keeps the
    // strike fraction strictly between 0 and 1, so neither division is by zero.
    float Seconds(float fraction) const {
        if (fraction <= strikeFraction)
            return strikeSeconds * fraction / strikeFraction;
        return glm::mix(strikeSeconds, length, (fraction - strikeFraction) / (1 - strikeFraction));
    }
};

/// `use` is a clip's name, or a map that names the clip and retimes it.
Timing ReadTiming(const Yaml& clip, const Yaml& use) {
    const Yaml* length = use.IsMap() ? use.Find("length") : nullptr;
    const Yaml* strike = use.IsMap() ? use.Find("strike") : nullptr;
    Timing timing{ReadPositive(length ? *length : clip.At("length")), clip.FloatOr("strike", 0.5f)};
    if (strike && !clip.Find("strike"))
        strike->Fail("the clip '" + clip.key + "' marks no strike");
    // A use that sets no strike keeps the clip's proportions, so both sides stretch alike.
    timing.strikeSeconds = strike ? ReadPositive(*strike) : timing.strikeFraction * timing.length;
    if (timing.strikeFraction <= 0 || timing.strikeFraction >= 1 || timing.strikeSeconds >= timing.length)
        use.Fail("the strike must lie inside the clip");
    return timing;
}

std::vector<Keyframe> ReadKeys(const Yaml& keys, Track::Channel channel, const Timing& timing) {
    if (!keys.IsList() && !keys.IsMap())
        keys.Fail("keys are a list of values, or a map from a fraction of the clip to a value");
    std::vector<Keyframe> result;
    for (const Yaml& key : keys.items) {
        const auto gaps = static_cast<float>(std::max<std::size_t>(keys.items.size() - 1, 1));
        // A list is spread evenly: five values fall at 0, 0.25, 0.5, 0.75 and 1. A single value
        // falls at 0, and the minimum of one gap avoids 0 / 0.
        const std::optional<float> fraction =
            keys.IsMap() ? ParseNumber<float>(key.key) : static_cast<float>(result.size()) / gaps;
        if (!fraction || *fraction < 0 || *fraction > 1 ||
            (!result.empty() && timing.Seconds(*fraction) <= result.back().Time))
            key.Fail("key times must rise from 0 to 1");
        result.push_back(
            {timing.Seconds(*fraction), channel == Track::Channel::Scale ? ReadScale(key) : ReadVec3(key)});
    }
    if (result.empty())
        keys.Fail("there are no keys");
    // A looping track's period is the time of its last key.
    if (result.back().Time < timing.Seconds(1))
        result.push_back({timing.Seconds(1), result.back().Value});
    return result;
}

// A reflection in x negates the x of a movement. For a turn it is the other way round: the angle
// about x stays, and those about y and z change sign. A scale stays as it is.
Track Mirrored(Track track) {
    for (Keyframe& key : track.Keys) {
        if (track.Target == Track::Channel::Move)
            key.Value *= Vec3(-1, 1, 1);
        else if (track.Target == Track::Channel::Turn)
            key.Value *= Vec3(1, -1, -1);
    }
    return track;
}

/// The first track for a channel of a limb wins.
void AddTrack(Clip& clip, Track track, std::size_t limb) {
    track.LimbIndex = static_cast<std::uint8_t>(limb);
    const auto same = [&](const Track& other) {
        return other.LimbIndex == limb && other.Target == track.Target;
    };
    if (std::none_of(clip.Tracks.begin(), clip.Tracks.end(), same))
        clip.Tracks.push_back(std::move(track));
}

class ClipReader {
public:
    ClipReader(const Model& model, const Yaml& source, const SharedClips& shared)
        : m_Model(model), m_Source(source), m_Shared(shared) {}

    Clip Read(const Yaml& use) const {
        if (use.IsMap())
            use.AllowKeys({"clip", "length", "strike"});
        const Yaml& source = Find(use.IsMap() ? use.At("clip") : use);
        source.AllowKeys({"length", "loop", "strike", "limbs"});
        const Timing timing = ReadTiming(source, use);
        Clip clip{source.key, timing.length, source.BoolOr("loop", false)};
        if (const Yaml* limbs = source.Find("limbs")) {
            for (const Yaml& limb : limbs->AsMap())
                AddLimbTracks(clip, limb, timing);
        }
        return clip;
    }

private:
    const Yaml* FindOwn(const std::string& name) const {
        const Yaml* own = m_Source.Find("clips");
        return own ? own->Find(name) : nullptr;
    }

    // A model's own clip hides a shared one of the same name.
    const Yaml& Find(const Yaml& name) const {
        if (const Yaml* own = FindOwn(name.AsString()))
            return *own;
        const auto found = m_Shared.find(name.text);
        if (found == m_Shared.end())
            name.Fail("there is no clip '" + name.text + "'");
        return found->second;
    }

    // An entry `arm` moves `arm`, `arm_r` and, mirrored, `arm_l`. An entry `arm_l` matches that
    // limb by its full name, so its values are used as written; to override the left side it must
    // stand before `arm`.
    void AddLimbTracks(Clip& clip, const Yaml& limb, const Timing& timing) const {
        static const std::pair<const char*, Track::Channel> channels[] = {
            {"move", Track::Channel::Move}, {"turn", Track::Channel::Turn}, {"scale", Track::Channel::Scale}};
        limb.AllowKeys({"move", "turn", "scale", "linear"});
        bool matched = false;
        for (const auto& [key, channel] : channels) {
            if (!limb.Find(key))
                continue;
            Track track{.Target = channel, .Loop = clip.Loop, .Smooth = !limb.BoolOr("linear", false)};
            track.Keys = ReadKeys(limb.At(key), channel, timing);
            // The mesh builder scales the model's shapes and pivots by this same factor, so
            // movements must grow with them. Turns and scales do not depend on size.
            if (channel == Track::Channel::Move) {
                for (Keyframe& keyframe : track.Keys)
                    keyframe.Value *= m_Source.FloatOr("scale", 1);
            }
            for (std::size_t i = 0; i < m_Model.Limbs.size(); ++i) {
                const std::string& name = m_Model.Limbs[i].Name;
                const bool left = name == limb.key + "_l";
                if (left || name == limb.key || name == limb.key + "_r") {
                    AddTrack(clip, left ? Mirrored(track) : track, i);
                    matched = true;
                }
            }
        }
        // A shared clip is written for many bodies; in a model's own, a missing limb is a slip of the pen.
        if (!matched && FindOwn(clip.Name))
            limb.Fail("this moves no limb of the model");
    }

    const Model& m_Model;
    const Yaml& m_Source;
    const SharedClips& m_Shared;
};

} // namespace

void AddClips(Model& model, const Yaml& source, const SharedClips& shared) {
    const ClipReader reader(model, source, shared);
    std::vector<Clip> always;
    if (const Yaml* uses = source.Find("always")) {
        for (const Yaml& use : uses->AsList())
            always.push_back(reader.Read(use));
    }
    // The clip's own tracks are already in, so a layer's track is added only where its limb and
    // channel are still free.
    const auto addState = [&](int state, Clip clip) {
        for (const Clip& layer : always) {
            for (const Track& track : layer.Tracks)
                AddTrack(clip, track, track.LimbIndex);
        }
        model.States[state] = static_cast<std::uint32_t>(model.Clips.size());
        model.Clips.push_back(std::move(clip));
    };

    if (const Yaml* states = source.Find("states")) {
        for (const Yaml& use : states->AsMap()) {
            const std::optional<int> state = ParseNumber<int>(use.key);
            if (!state)
                use.Fail("a state is a whole number, not '" + use.key + "'");
            addState(*state, reader.Read(use));
        }
    } else if (!always.empty()) {
        // With no states, the first `always` clip becomes state 0 and the others are layered onto
        // it. Its own tracks are met again in that pass and skipped as duplicates.
        addState(0, always.front());
    }
}

} // namespace Kavren::Bake
