/*
 * Builds triangle meshes with normals for boxes, spun outlines and extruded polygons. Flat faces
 * get points of their own, while spun surfaces share points wherever the outline bends gently.
 * Winding is settled in one place as triangles are added, by comparing each with the normals of
 * its points, so those points must be in the mesh first. Triangles without area are dropped on the
 * way, and the builders lean on this to let parts of a shape vanish.
 */
#include "bake/models/shapes.h"

#include <algorithm>

namespace Kavren::Bake {
namespace {

/// An outline that bends by more than this, in degrees, has an edge there.
constexpr float kCreaseAngle = 62;

// Positive when `b` is counter-clockwise from `a`, and zero when they are parallel.
float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Zero stands for a triangle without area, and callers test for exactly that value.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = cross(b - a, c - a);
    return length(normal) < 1e-9f ? kZero : glm::normalize(normal);
}

/// The normal of a segment of a lathe's outline at its first (`end` 0) or second (`end` 1) point.
Vec2 OutlineNormal(const std::vector<Vec2>& outline, int segment, int end) {
    const int count = static_cast<int>(outline.size()) - 1;
    const auto normalOf = [&](int i) {
        const Vec2 along = Normalized(outline[i + 1] - outline[i]);
        // This is the right-hand side of the walk: going up, (0, 1), gives (1, 0), away from the
        // axis.
        return Vec2(along.y, -along.x);
    };
    const Vec2 own = normalOf(segment);
    const int neighbour = segment + (end ? 1 : -1);

    // An open end keeps its own normal. A point on the axis meets its mirror image, so a sphere's
    // pole averages to straight up. An outline that ends where it began, as a torus does, wraps
    // round: with 6 segments, neighbour -1 becomes 5.
    Vec2 other = own;
    if (neighbour >= 0 && neighbour < count)
        other = normalOf(neighbour);
    else if (outline[segment + end].x < 1e-4f)
        other = {-own.x, own.y};
    else if (distance(outline.front(), outline.back()) < 1e-4f)
        other = normalOf((neighbour + count) % count);
    // The cosine of 62 degrees is about 0.47. A right angle has a dot product of 0 and stays
    // sharp; a bend of 60 degrees has 0.5 and is averaged.
    return dot(own, other) > std::cos(kCreaseAngle * kDegreesToRadians) ? Normalized(own + other) : own;
}

/// Whether the corner can be cut off a counter-clockwise polygon without covering another of its points.
bool IsEar(const std::vector<Vec2>& polygon, Vec2 a, Vec2 b, Vec2 c) {
    const auto covered = [&](Vec2 p) {
        // Corners are left out by value, so another point at the same place does not block the
        // cut. Points on the triangle's edge do count as covered.
        return p != a && p != b && p != c && Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 &&
               Cross2(a - c, p - c) >= 0;
    };
    // A straight corner passes as well, so it can be removed even though its triangle has no area.
    return Cross2(b - a, c - b) >= 0 && std::none_of(polygon.begin(), polygon.end(), covered);
}

} // namespace

void Mesh::AddTriangle(int a, int b, int c) {
    const Vec3 normal = FaceNormal(Points[a].Position, Points[b].Position, Points[c].Position);
    if (normal == kZero)
        return;
    // The corners may come in either order: if the normal points against the sum of the three
    // point normals, two of them are swapped.
    if (dot(normal, Points[a].Normal + Points[b].Normal + Points[c].Normal) < 0)
        std::swap(b, c);
    Triangles.push_back({a, b, c});
}

void Mesh::AddFace(const std::vector<Vec3>& corners, Vec3 outwards) {
    Vec3 normal = kZero;
    // The first corners may lie on one line, so this looks on until some triangle of the fan has
    // area. If none has, the face is dropped before any point is added.
    for (std::size_t i = 2; i < corners.size() && normal == kZero; ++i)
        normal = FaceNormal(corners[0], corners[i - 1], corners[i]);
    if (normal == kZero)
        return;
    const int first = static_cast<int>(Points.size());
    for (const Vec3 corner : corners)
        Points.push_back({corner, dot(normal, outwards) < 0 ? -normal : normal});
    // A fan from the first corner, n - 2 triangles for n corners, which is why the polygon must be
    // convex.
    for (int i = 2; i < static_cast<int>(corners.size()); ++i)
        AddTriangle(first, first + i - 1, first + i);
}

void Mesh::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to a surface under uneven scale:
    // doubling x turns the direction (1, 1, 0) into (0.5, 1, 0). It needs a matrix that can be
    // inverted.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Point& point : Points)
        point = {Vec3(matrix * Vec4(point.Position, 1)), Normalized(forNormals * point.Normal)};
    // A reflection reverses the winding of the triangles, and swapping two corners turns it back.
    if (glm::determinant(linear) < 0) {
        for (auto& triangle : Triangles)
            std::swap(triangle[1], triangle[2]);
    }
}

Mesh Mesh::Faceted() const {
    Mesh faceted;
    for (const auto& [a, b, c] : Triangles) {
        faceted.AddFace({Points[a].Position, Points[b].Position, Points[c].Position},
                        Points[a].Normal + Points[b].Normal + Points[c].Normal);
    }
    return faceted;
}

Mesh Box(Vec3 size, float bevel, float taper) {
    // Near each corner lie three points, one on each face that meets there. Without a bevel they coincide,
    // and the edge and corner faces vanish.
    const auto point = [&](Vec3 corner, int faceAxis) {
        // The point lies at full reach on its own face and is drawn in by the bevel on the other
        // two axes. With size 2 and bevel 0.25, the corner (1, 1, 1) on the x face is at (1, 0.75,
        // 0.75).
        Vec3 reach = size * 0.5f - bevel;
        reach[faceAxis] += bevel;
        const Vec3 p = corner * reach;
        // The factor runs from 1 at y = -size.y / 2 to `taper` at the top.
        const float width = glm::mix(1.0f, taper, p.y / size.y + 0.5f);
        return Vec3(p.x * width, p.y, p.z * width);
    };
    Mesh mesh;
    for (int u = 0; u < 3; ++u) {
        const int v = (u + 1) % 3;
        const int w = (u + 2) % 3;
        const auto corner = [&](float alongU, float alongV, float alongW) {
            Vec3 c;
            c[u] = alongU;
            c[v] = alongV;
            c[w] = alongW;
            return c;
        };
        for (const float s : {-1.0f, 1.0f}) {
            mesh.AddFace({point(corner(s, -1, -1), u), point(corner(s, 1, -1), u), point(corner(s, 1, 1), u),
                          point(corner(s, -1, 1), u)},
                         corner(s, 0, 0));
            // The strip along w between the faces of u and v. Taking v as the next axis visits
            // each pair of axes once, which makes 12 edges in all.
            for (const float t : {-1.0f, 1.0f}) {
                const Vec3 a = corner(s, t, -1);
                const Vec3 b = corner(s, t, 1);
                mesh.AddFace({point(a, u), point(b, u), point(b, v), point(a, v)}, corner(s, t, 0));
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose the signs: 5 is binary 101 and gives (1, -1, 1).
        const Vec3 corner(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        mesh.AddFace({point(corner, 0), point(corner, 1), point(corner, 2)}, corner);
    }
    return mesh;
}

Mesh Lathe(const std::vector<Vec2>& outline, int sides, float arc) {
    Mesh mesh;
    const auto addCircle = [&](Vec2 point, Vec2 normal) {
        // One point more than there are sides, so a full turn has its first and last points in the
        // same place.
        for (int side = 0; side <= sides; ++side) {
            const Vec3 out = Heading(arc * (static_cast<float>(side) / static_cast<float>(sides) - 0.5f));
            mesh.Points.push_back({out * point.x + kUp * point.y, out * normal.x + kUp * normal.y});
        }
    };
    for (int segment = 0; segment + 1 < static_cast<int>(outline.size()); ++segment) {
        const Vec2 normal = OutlineNormal(outline, segment, 0);
        // A gentle bend gives the same normal from both segments, so the last circle serves again.
        // A sharp one needs a second circle at the same place with another normal.
        if (segment == 0 || normal != OutlineNormal(outline, segment - 1, 1))
            addCircle(outline[segment], normal);
        const int upper = static_cast<int>(mesh.Points.size());
        const int lower = upper - sides - 1;
        addCircle(outline[segment + 1], OutlineNormal(outline, segment, 1));
        for (int side = 0; side < sides; ++side) {
            // On the axis one of the two triangles shrinks to nothing. The test also catches a
            // cone's tip of 1e-5, whose slivers can still be large enough to pass AddTriangle.
            if (outline[segment].x > 1e-4f)
                mesh.AddTriangle(lower + side, lower + side + 1, upper + side);
            if (outline[segment + 1].x > 1e-4f)
                mesh.AddTriangle(lower + side + 1, upper + side + 1, upper + side);
        }
    }
    return mesh;
}

Mesh Prism(std::vector<Vec2> outline, float depth) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    // `area` is twice the signed area, negative for a clockwise outline. The side normals and
    // IsEar both need it counter-clockwise.
    if (area < 0)
        std::reverse(outline.begin(), outline.end());

    Mesh mesh;
    const float half = depth / 2;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // For the edge from (0, 0) to (1, 0) this is (0, -1, 0), away from a polygon that lies
        // above it.
        mesh.AddFace({{a, -half}, {b, -half}, {b, half}, {a, half}}, {b.y - a.y, a.x - b.x, 0});
    }
    // Cuts one ear at a time and starts again from the first corner. It ends with two points left,
    // or when a whole pass finds no ear. The sides come first because this uses up the outline.
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const Vec2 a = outline[(i + outline.size() - 1) % outline.size()];
        const Vec2 b = outline[i];
        const Vec2 c = outline[(i + 1) % outline.size()];
        if (!IsEar(outline, a, b, c)) {
            ++i;
            continue;
        }
        mesh.AddFace({{a, half}, {b, half}, {c, half}}, kForward);
        mesh.AddFace({{a, -half}, {b, -half}, {c, -half}}, -kForward);
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    return mesh;
}

std::vector<Vec2> ArcOutline(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> outline;
    // Both ends are included: -90 to 0 in 3 steps gives 4 points, at -90, -60, -30 and 0. `steps`
    // must be above zero.
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float angle = glm::mix(fromDegrees, toDegrees, t) * kDegreesToRadians;
        outline.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

} // namespace Kavren::Bake
