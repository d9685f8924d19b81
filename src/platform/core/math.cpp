/*
 * Holds the vector, rotation, rounding and colour arithmetic that needs more than a line.
 * Directions too short to use become exactly zero in Normalized, and the angle and rotation
 * functions test for that value. Conversions to whole numbers limit the value before they cast it.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Kavren {

namespace {
constexpr float kShortest = 1e-5f;
}

Vec3 Normalized(Vec3 v) {
    const float size = length(v);
    return size > kShortest ? v / size : kZero;
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 Heading(float degrees) {
    return {std::sin(degrees * kDegreesToRadians), 0, std::cos(degrees * kDegreesToRadians)};
}

float AngleBetween(Vec3 a, Vec3 b) {
    const Vec3 from = Normalized(a);
    const Vec3 to = Normalized(b);
    if (from == kZero || to == kZero)
        return 0;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    return std::acos(std::clamp(dot(from, to), -1.f, 1.f)) / kDegreesToRadians;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    // Lands exactly on the target when it is within reach, so a step never overshoots.
    return distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat Euler(Vec3 degrees) {
    const Vec3 turn = degrees * kDegreesToRadians;
    // The rightmost factor acts first.
    return glm::angleAxis(turn.y, kUp) * glm::angleAxis(turn.x, kRight) * glm::angleAxis(turn.z, kForward);
}

Quat LookRotation(Vec3 direction, Quat fallback) {
    if (Normalized(direction) == kZero)
        return fallback;
    const float yaw = std::atan2(direction.x, direction.z);
    // A positive pitch tips the nose down, hence the minus: the direction (0, 1, 1) gives -45
    // degrees.
    const float pitch = std::atan2(-direction.y, length(Flat(direction)));
    return glm::angleAxis(yaw, kUp) * glm::angleAxis(pitch, kRight);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.f, 1.f)));
}

std::int64_t RoundHalfEven(double value) {
    // Relies on the default rounding mode, in which 2.5 becomes 2 and 3.5 becomes 4.
    return Truncate(std::nearbyint(value));
}

std::int64_t Truncate(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(value))
        return 0;
    // As a double the limit rounds up to 2^63, which no longer fits, so equality has to saturate
    // too.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<std::int64_t>(value);
}

int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::optional<Rgba> Rgba::Parse(std::string_view hex) {
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is not a hex digit, so the whole text must have
    // been used.
    if (std::from_chars(hex.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Without alpha the colour is opaque: FF8000 becomes FF8000FF.
    if (hex.size() == 6)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.f; };
    return Rgba{channel(24), channel(16), channel(8), channel(0)};
}

Rgba Mix(Rgba from, Rgba to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t),
            glm::mix(from.a, to.a, t)};
}

} // namespace Kavren
