#pragma once

#include "platform/core/math.h"

#include <array>
#include <vector>

// The geometry of the primitives, without colour. Solids are centred on the origin with their axis along y;
// flat shapes lie in y = 0 and face up.
namespace Kavren::Bake {

struct Mesh {
    struct Point {
        Vec3 Position;
        Vec3 Normal;
    };

    std::vector<Point> Points;
    std::vector<std::array<int, 3>> Triangles;

    /// Adds a triangle wound to agree with its points' normals, unless it has no area.
    void AddTriangle(int a, int b, int c);
    /// Adds a flat convex polygon that faces the side that `outwards` points to.
    void AddFace(const std::vector<Vec3>& corners, Vec3 outwards);
    /// Keeps the outside out, also when `matrix` is a reflection.
    void Transform(const Mat4& matrix);
    /// The same triangles, each lit as a flat facet.
    Mesh Faceted() const;
};

/// `taper` is the size of the top over that of the bottom.
Mesh Box(Vec3 size, float bevel, float taper);
/// Spins an outline of (radius, y) points about y, through `arc` degrees centred on forward. The outside is
/// on the right when walking along the outline, so a solid's runs upwards. Sharp corners stay sharp.
Mesh Lathe(const std::vector<Vec2>& outline, int sides, float arc);
/// A simple polygon in x and y, `depth` thick along z.
Mesh Prism(std::vector<Vec2> outline, float depth);
/// Points on a circle, for an outline; 0 degrees is outwards and 90 is up.
std::vector<Vec2> ArcOutline(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);

} // namespace Kavren::Bake
