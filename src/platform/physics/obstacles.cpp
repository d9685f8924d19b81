/*
 * Moves a circle among footprints on the ground plane. `GapTo` measures the space between the body
 * and one footprint, `PushOut` clears the overlaps one at a time, and `Slide` makes short strides
 * with a push after them. `NearestFreeSpot` tries a push first and then searches outward in rings,
 * sliding among the barriers to test whether a spot can be reached.
 */
#include "platform/physics/obstacles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kavren {

namespace {
constexpr float kTolerance = 1e-4f;
// A stride in `Slide` is at least half the body's radius unless less of the move is left, so with
// a radius of zero a touching body could not slide on.
constexpr float kSmallestBody = 0.05f;

Vec2 FromAbove(Vec3 v) {
    return {v.x, v.z};
}

Vec2 Across(Vec2 axis) {
    return {-axis.y, axis.x};
}
} // namespace

Obstacles::Obstacles(float bodyRadius) : m_BodyRadius(std::max(bodyRadius, kSmallestBody)) {}

void Obstacles::Add(const Shape& shape) {
    const bool upright = std::abs(shape.Axes[1].y) > 1 - kTolerance;
    if (upright) {
        m_Footprints.push_back(
            {FromAbove(shape.Center), FromAbove(shape.Axes[0]), FromAbove(shape.HalfSize), shape.Radius});
    } else {
        // A tilted shape counts as the upright box around it.
        m_Footprints.push_back({FromAbove(shape.Center), {1, 0}, FromAbove(shape.Extent.Max - shape.Center)});
    }
}

Obstacles::Gap Obstacles::GapTo(const Footprint& footprint, Vec2 point) const {
    const Vec2 offset = point - footprint.Center;
    const Vec2 local{dot(offset, footprint.AxisX), dot(offset, Across(footprint.AxisX))};
    // Negative where the point lies between the sides. With a body radius of 0.5 and an unturned,
    // sharp-cornered block of half sizes (1, 1) at the origin, the point (-1.4, 0.2) gives (0.4,
    // -0.8): the gap is 0.4 - 0.5 = -0.1, away is (-1, 0), and `PushOut` moves x to -1.5.
    const Vec2 beyond = glm::abs(local) - footprint.HalfSize;

    float width = std::max(beyond.x, beyond.y);
    Vec2 away = beyond.x > beyond.y ? Vec2(1, 0) : Vec2(0, 1);
    const bool offCorner = beyond.x > kTolerance && beyond.y > kTolerance;
    if (offCorner) {
        width = length(beyond);
        away = beyond / width;
    }
    return {width - footprint.Radius - m_BodyRadius,
            footprint.AxisX * std::copysign(away.x, local.x) +
                Across(footprint.AxisX) * std::copysign(away.y, local.y)};
}

Obstacles::Gap Obstacles::NarrowestGap(Vec2 point) const {
    Gap narrowest{std::numeric_limits<float>::max()};
    for (const Footprint& footprint : m_Footprints) {
        const Gap gap = GapTo(footprint, point);
        if (gap.Width < narrowest.Width)
            narrowest = gap;
    }
    return narrowest;
}

// The deepest overlap goes first. Along a row of blocks that is always a face, whose push also clears the
// neighbour's corner, so the body never catches on a seam.
std::optional<Vec2> Obstacles::PushOut(Vec2 point) const {
    constexpr int kMostPushes = 16;
    for (int push = 0; push < kMostPushes; ++push) {
        const Gap gap = NarrowestGap(point);
        if (gap.Width >= -kTolerance)
            return point;
        point -= gap.Away * gap.Width;
    }
    return std::nullopt;
}

Vec2 Obstacles::Slide(Vec2 from, Vec2 move) const {
    constexpr int kMostStrides = 1024;
    const Vec2 direction = Normalized(move);
    float left = length(move);
    for (int count = 0; count < kMostStrides && left > 0; ++count) {
        const float clearance = NarrowestGap(from).Width;
        if (clearance >= left)
            return from + (count == 0 ? move : direction * left);
        // Too short to take the body's centre into anything, so every push is back the way it came.
        const float stride = std::min(left, std::max(clearance, 0.f) + m_BodyRadius / 2);
        const std::optional<Vec2> next = PushOut(from + direction * stride);
        if (!next)
            return from + direction * std::max(clearance, 0.f);
        // A stride that the push has undone completely would only be repeated.
        if (*next == from)
            break;
        from = *next;
        // The whole stride is spent, even the part lost against an obstacle: 0.25 at 45 degrees
        // into a wall gains about 0.18 along it.
        left -= stride;
    }
    return from;
}

Vec2 Obstacles::NearestFreeSpot(Vec2 point, const Obstacles& barriers) const {
    const auto reachable = [&](Vec2 spot) {
        constexpr float kArrived = 0.01f;
        return spot == point || distance(barriers.Slide(point, spot - point), spot) < kArrived;
    };
    if (const std::optional<Vec2> pushed = PushOut(point); pushed && reachable(*pushed))
        return *pushed;

    constexpr int kRings = 40;
    constexpr float kRingSpacing = 0.2f;
    constexpr int kSpokes = 16;
    // The rings reach 40 * 0.2 = 8 units, with a spot at every 22.5 degrees. Inner rings come
    // first, so the result is the nearest spot only to within this grid.
    for (int ring = 1; ring <= kRings; ++ring) {
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            const Vec2 spot = point + FromAbove(Heading(360.f * spoke / kSpokes)) * (kRingSpacing * ring);
            if (NarrowestGap(spot).Width >= -kTolerance && reachable(spot))
                return spot;
        }
    }
    // No spot was found, so the point is returned although it overlaps something.
    return point;
}

} // namespace Kavren
