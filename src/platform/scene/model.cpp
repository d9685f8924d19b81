/*
 * Poses a model in two stages: clips are sampled into a pose of moves, turns and scales for each
 * limb, then Matrices chains these from parent to child. Two poses can be blended in between.
 */
#include "platform/scene/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Kavren {

Vec3 Track::ValueAt(float seconds) const {
    const float period = Keys.back().Time;
    // The last key's time is the period: with keys up to 2, second 5 samples at 1. A period of 0
    // would make fmod return NaN.
    if (Loop && period > 0)
        seconds = std::fmod(seconds, period);

    // Finds the first key strictly later than `seconds`, so the division below never meets two
    // equal times.
    const auto next = std::upper_bound(Keys.begin(), Keys.end(), seconds,
                                       [](float time, const Keyframe& key) { return time < key.Time; });
    if (next == Keys.begin())
        return next->Value;
    const Keyframe& previous = *(next - 1);
    if (next == Keys.end())
        return previous.Value;
    const float t = (seconds - previous.Time) / (next->Time - previous.Time);
    return glm::mix(previous.Value, next->Value, Smooth ? t * t * (3 - 2 * t) : t);
}

Pose SampleClip(const Clip* clip, float seconds) {
    Pose pose;
    if (!clip)
        return pose;
    for (const Track& track : clip->Tracks) {
        // Channels without a track stay at rest; if two tracks share a limb and channel, the later
        // one wins.
        LimbPose& limb = pose[track.LimbIndex];
        const Vec3 value = track.ValueAt(seconds);
        switch (track.Target) {
        case Track::Channel::Move:
            limb.Move = value;
            break;
        case Track::Channel::Turn:
            limb.Turn = Euler(value);
            break;
        case Track::Channel::Scale:
            limb.Scale = value;
            break;
        }
    }
    return pose;
}

Pose BlendPoses(const Pose& from, const Pose& to, float weight) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    Pose pose;
    for (std::size_t i = 0; i < kMaxLimbs; ++i) {
        pose[i] = {glm::mix(from[i].Move, to[i].Move, weight), Slerp(from[i].Turn, to[i].Turn, weight),
                   glm::mix(from[i].Scale, to[i].Scale, weight)};
    }
    return pose;
}

const Clip* Model::ClipForState(int state) const {
    const auto found = States.find(state);
    return found == States.end() ? nullptr : &Clips[found->second];
}

LimbMatrices Model::Matrices(const Pose& pose) const {
    LimbMatrices matrices;
    matrices.fill(Mat4(1));
    for (std::size_t i = 0; i < Limbs.size(); ++i) {
        const Limb& limb = Limbs[i];
        // Read from right to left: the pivot goes to the origin, the limb scales and turns there,
        // then returns to the pivot plus the move.
        Mat4 local = glm::translate(Mat4(1), limb.Pivot + pose[i].Move) * glm::mat4_cast(pose[i].Turn);
        local = glm::translate(glm::scale(local, pose[i].Scale), -limb.Pivot);
        // Needs the parent's matrix finished, hence the rule that parents precede children.
        matrices[i] = limb.Parent < 0 ? local : matrices[limb.Parent] * local;
    }
    return matrices;
}

} // namespace Kavren
