#pragma once

#include "platform/core/math.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kavren {

constexpr std::size_t kMaxLimbs = 16;

/// A rigid part of a model. Limb 0 is the root; a parent always comes before its children.
struct Limb {
    std::string Name;
    int Parent = -1;
    /// The point that the limb turns and scales about, in the space of the model at rest.
    Vec3 Pivot{0};
};

/// Laid out to be uploaded as it is. Position and normal are in the space of the model at rest.
struct ModelVertex {
    Vec3 Position{0};
    Vec3 Normal{0};
    std::array<std::uint8_t, 4> Color{};
    std::uint8_t LimbIndex = 0;
    /// 0 is lit as usual, 255 shows the colour unlit.
    std::uint8_t Glow = 0;
    std::array<std::uint8_t, 2> Padding{};
};
static_assert(sizeof(ModelVertex) == 32);

struct Keyframe {
    float Time = 0;
    Vec3 Value{0};
};

/// One channel of one limb over time. Each track has its own period, so that wings can go on beating after
/// the body's clip has ended.
struct Track {
    enum class Channel : std::uint8_t { Move, Turn, Scale };

    std::uint8_t LimbIndex = 0;
    Channel Target = Channel::Move;
    /// Starts again after its last key, instead of holding it.
    bool Loop = false;
    /// Eases in and out of each key, instead of passing at a steady speed.
    bool Smooth = true;
    /// At least one, in order of time. Turns are Euler degrees, so that two keys can hold a whole spin.
    std::vector<Keyframe> Keys;

    Vec3 ValueAt(float seconds) const;
};

struct Clip {
    std::string Name;
    float Length = 0;
    bool Loop = false;
    std::vector<Track> Tracks;
};

/// How far a limb is from rest, relative to its parent.
struct LimbPose {
    Vec3 Move{0};
    Quat Turn{1, 0, 0, 0};
    Vec3 Scale{1};
};
/// The default value is the model at rest.
using Pose = std::array<LimbPose, kMaxLimbs>;
/// For each limb, the matrix that takes its vertices from rest to their posed place in the model's space.
using LimbMatrices = std::array<Mat4, kMaxLimbs>;

/// The pose `seconds` after the start of `clip`, which may be any time past its end. No clip gives the rest
/// pose.
Pose SampleClip(const Clip* clip, float seconds);
/// A cross-fade: `from` at weight 0, `to` at weight 1.
Pose BlendPoses(const Pose& from, const Pose& to, float weight);

/// Coloured triangles in rigid limbs, with the clips that move them. All limbs share one vertex and one index
/// buffer, so a model is one draw call, or two when some of it is translucent.
struct Model {
    std::vector<Limb> Limbs;
    std::vector<ModelVertex> Vertices;
    /// Triangles, the opaque ones first. cross(b - a, c - a) points outwards: clockwise seen from outside.
    std::vector<std::uint16_t> Indices;
    std::uint32_t OpaqueIndexCount = 0;
    /// Of the model at rest.
    Bounds Extent;
    std::vector<Clip> Clips;
    /// From an animator's state to an index into `Clips`. A bool parameter is the states 0 and 1.
    std::map<int, std::uint32_t> States;

    /// The model "Assets/GameMain/Models/<name>.model", read once and kept. Throws AssetError.
    static const Model& Load(const std::string& name);
    /// Reads what Serialize wrote. Throws an AssetError that names `path`.
    static Model Parse(std::string_view bytes, const std::string& path);
    std::string Serialize() const;

    /// Null when the model has no clip for that state.
    const Clip* ClipForState(int state) const;
    LimbMatrices Matrices(const Pose& pose) const;
};

} // namespace Kavren
