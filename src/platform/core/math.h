#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z forward. Angles are degrees; a positive turn about y goes from
// forward to right, and one about x tips the nose down.
namespace Kavren {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kIdentity{1, 0, 0, 0};
constexpr float kDegreesToRadians = 0.017453292f;

/// The unit vector along `v`, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
/// `v` on the ground plane.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// The ground direction `degrees` to the right of forward: (sin, 0, cos).
Vec3 Heading(float degrees);
/// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The upright rotation whose forward is `direction`; `fallback` for a zero vector.
Quat LookRotation(Vec3 direction, Quat fallback = kIdentity);
/// Interpolates the short way round; `t` is limited to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// The nearest whole number, halves to the even neighbour. Saturates; NaN gives 0.
std::int64_t RoundHalfEven(double value);
/// The whole number toward zero. Saturates; NaN gives 0.
std::int64_t Truncate(double value);
/// `value` limited to the 32-bit range.
int SaturateToInt(std::int64_t value);

/// An axis-aligned box; its faces belong to it.
struct Bounds {
    Vec3 Min{0};
    Vec3 Max{0};

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec3 p) const {
        return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y && p.z >= Min.z && p.z <= Max.z;
    }
};

/// A rectangle by its least and greatest corner.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
};

/// Red, green, blue and alpha in 0..1, as a screen shows them.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Rgba&) const = default;
    Rgba operator*(const Rgba& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Rgba> Parse(std::string_view hex);
};
Rgba Mix(Rgba from, Rgba to, float t);

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kGreen{0, 1, 0, 1};

} // namespace Kavren
