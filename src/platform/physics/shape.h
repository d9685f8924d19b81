#pragma once

#include "platform/core/math.h"

#include <optional>

namespace Kavren {

/// A collider in world space: the points within `Radius` of a core. A box is all core; the core of a capsule
/// is an upright line, and that of a sphere a point.
struct Shape {
    struct Hit {
        float Distance = 0;
        Vec3 Normal{0};
    };

    Vec3 Center{0};
    /// The core's own x, y and z directions, and how far it reaches along each.
    glm::mat3 Axes{1};
    Vec3 HalfSize{0};
    float Radius = 0;
    Bounds Extent;

    static Shape Box(Vec3 center, Quat rotation, Vec3 size);
    /// `height` includes the caps; up to twice the radius it gives a sphere.
    static Shape Capsule(Vec3 center, float radius, float height);

    /// Touching counts.
    bool Overlaps(const Shape& other) const;
    /// Where a ray of unit `direction` enters it; nothing for one that starts inside.
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction) const;
    Vec3 NearestCorePoint(Vec3 point) const;
};

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.z <= b.Max.z && b.Min.z <= a.Max.z &&
           a.Min.y <= b.Max.y && b.Min.y <= a.Max.y;
}

} // namespace Kavren
