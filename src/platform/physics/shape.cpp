/*
 * Answers overlap and ray questions for boxes, capsules and spheres in world space. `Radius` picks
 * the method: at zero a shape is a box with exact box tests, above zero it is a core with a round
 * skin. `Overlaps` compares the axis-aligned extents first, so a shape not made by one of the two
 * factories needs a matching `Extent` as well.
 */
#include "platform/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kavren {

namespace {
constexpr float kParallel = 1e-7f;
constexpr float kNever = std::numeric_limits<float>::infinity();

/// How far the core reaches from its centre along `direction`.
float Reach(const Shape& shape, Vec3 direction) {
    // The absolute value picks the corner farthest along `direction`. The radius is not included.
    return dot(glm::abs(direction * shape.Axes), shape.HalfSize);
}

/// Two boxes are apart exactly when a face normal, or the cross product of two edges, separates them.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const auto separates = [&](Vec3 axis) {
        // The cross product of near-parallel edges is almost zero and separates nothing reliably,
        // so it is passed over. Other axes need no unit length, as both sides of the comparison
        // scale alike.
        return dot(axis, axis) > kParallel &&
               std::abs(dot(b.Center - a.Center, axis)) > Reach(a, axis) + Reach(b, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.Axes[i]) || separates(b.Axes[i]))
            return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(cross(a.Axes[i], b.Axes[j])))
                return false;
        }
    }
    return true;
}

std::optional<Shape::Hit> RaycastBox(const Shape& box, Vec3 origin, Vec3 direction) {
    const Vec3 start = (origin - box.Center) * box.Axes;
    const Vec3 way = direction * box.Axes;
    Shape::Hit entry{-1};
    float exit = kNever;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray that runs along a pair of faces misses if it starts outside them; otherwise they
        // set no limit. This also avoids dividing by zero.
        if (std::abs(way[axis]) < kParallel) {
            if (std::abs(start[axis]) > box.HalfSize[axis])
                return std::nullopt;
            continue;
        }
        const float side = way[axis] > 0 ? -1.f : 1.f;
        // The ray is inside from the last near face to the first far one. With half size 1, a
        // start at -3 and a direction of +1, it enters at 2 and leaves at 4.
        const float nearFace = (side * box.HalfSize[axis] - start[axis]) / way[axis];
        if (nearFace > entry.Distance)
            entry = {nearFace, box.Axes[axis] * side};
        exit = std::min(exit, (-side * box.HalfSize[axis] - start[axis]) / way[axis]);
    }
    if (entry.Distance < 0 || entry.Distance > exit)
        return std::nullopt;
    return entry;
}

/// The least t, not negative, at which `start + way * t` comes to lie `radius` from zero.
float EnterBall(Vec3 start, Vec3 way, float radius) {
    const float speedSquared = dot(way, way);
    const float approach = -dot(start, way);
    const float discriminant = approach * approach - speedSquared * (dot(start, start) - radius * radius);
    if (speedSquared < kParallel || discriminant < 0)
        return kNever;
    const float t = (approach - std::sqrt(discriminant)) / speedSquared;
    return t >= 0 ? t : kNever;
}

std::optional<Shape::Hit> RaycastCapsule(const Shape& capsule, Vec3 origin, Vec3 direction) {
    // Without this, a ray going up from the middle of a tall capsule would report the ball of the
    // top cap, which it enters from within.
    if (distance(origin, capsule.NearestCorePoint(origin)) < capsule.Radius)
        return std::nullopt;
    const Vec3 start = origin - capsule.Center;
    // The flat direction keeps its shortened length, so the result is also the distance in space.
    // A vertical ray gets `kNever` here and is left to the caps.
    float nearest = EnterBall(Flat(start), Flat(direction), capsule.Radius);
    if (nearest != kNever && std::abs(start.y + direction.y * nearest) > capsule.HalfSize.y)
        nearest = kNever;
    for (const Vec3 cap : {capsule.HalfSize, -capsule.HalfSize})
        nearest = std::min(nearest, EnterBall(start - cap, direction, capsule.Radius));
    if (nearest == kNever)
        return std::nullopt;
    const Vec3 point = origin + direction * nearest;
    return Shape::Hit{nearest, Normalized(point - capsule.NearestCorePoint(point))};
}
} // namespace

Shape Shape::Box(Vec3 center, Quat rotation, Vec3 size) {
    Shape box{center, glm::mat3_cast(rotation), glm::abs(size) / 2.f};
    const Vec3 reach{Reach(box, kRight), Reach(box, kUp), Reach(box, kForward)};
    box.Extent = {center - reach, center + reach};
    return box;
}

Shape Shape::Capsule(Vec3 center, float radius, float height) {
    const Vec3 halfCore = kUp * std::max(height / 2 - radius, 0.f);
    return {center, glm::mat3(1), halfCore, radius, {center - halfCore - radius, center + halfCore + radius}};
}

Vec3 Shape::NearestCorePoint(Vec3 point) const {
    return Center + Axes * glm::clamp((point - Center) * Axes, -HalfSize, HalfSize);
}

bool Shape::Overlaps(const Shape& other) const {
    if (!Overlap(Extent, other.Extent))
        return false;
    if (Radius + other.Radius == 0)
        return BoxesOverlap(*this, other);

    // Going back and forth between the cores closes in on their nearest points: at once when both are
    // upright, and nearly so for a tilted box.
    constexpr int kRounds = 4;
    Vec3 theirs = other.Center;
    for (int round = 0; round < kRounds; ++round) {
        const Vec3 ours = NearestCorePoint(theirs);
        theirs = other.NearestCorePoint(ours);
        // Both points lie in their cores, so a pair this close proves the overlap in whichever
        // round it turns up.
        if (distance(ours, theirs) <= Radius + other.Radius)
            return true;
    }
    return false;
}

std::optional<Shape::Hit> Shape::Raycast(Vec3 origin, Vec3 direction) const {
    return Radius > 0 ? RaycastCapsule(*this, origin, direction) : RaycastBox(*this, origin, direction);
}

} // namespace Kavren
