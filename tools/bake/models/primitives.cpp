/*
 * Turns one shape of a model's source into a mesh. The shape's first key picks the kind and its
 * value gives the size; most kinds are drawn as an outline of unit size, spun about y and then
 * scaled. A shape with two end points is built upright at the origin with their distance as its
 * height, then turned and moved into place. Faceting comes last, on the finished mesh.
 */
#include "bake/models/primitives.h"

#include "bake/models/values.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Kavren::Bake {
namespace {

constexpr int kDefaultSides = 10;

/// Reads one primitive. Its methods are the kinds; each returns the mesh at its written size.
class PrimitiveReader {
public:
    // The shape needs at least one item, since the first is taken as kind and size. Both
    // references point into the source, so the reader must not outlive it.
    explicit PrimitiveReader(const Yaml& shape)
        : m_Shape(shape), m_Size(shape.items.front()), m_Sides(shape.IntOr("detail", kDefaultSides)) {
        if (m_Sides < 3 || m_Sides > 96)
            shape.Fail("'detail' must be from 3 to 96");
        // Either key alone is enough to make both be read, so a span has two ends.
        if (shape.Find("from") || shape.Find("to"))
            m_Span = ReadVec3(shape.At("to")) - ReadVec3(shape.At("from"));
    }

    Mesh Read() const {
        using Kind = Mesh (PrimitiveReader::*)() const;
        static const std::map<std::string, Kind> kinds = {
            {"box", &PrimitiveReader::ReadBox}, {"sphere", &PrimitiveReader::Sphere},
            {"dome", &PrimitiveReader::Dome},   {"capsule", &PrimitiveReader::Capsule},
            {"cone", &PrimitiveReader::Cone},   {"cylinder", &PrimitiveReader::Cylinder},
            {"torus", &PrimitiveReader::Torus}, {"lathe", &PrimitiveReader::ReadLathe},
            {"disc", &PrimitiveReader::Disc},   {"ring", &PrimitiveReader::Ring},
            {"quad", &PrimitiveReader::Quad},   {"prism", &PrimitiveReader::ReadPrism},
        };
        const auto kind = kinds.find(m_Size.key);
        if (kind == kinds.end())
            m_Size.Fail("a shape starts with its kind, and '" + m_Size.key + "' is none");
        Mesh mesh = (this->*kind->second)();
        if (m_Span) {
            // Only a turn and a move: the length is already in the mesh, because Size() put the
            // span into y. From (0,0,0) to (0,0,4) the middle is (0,0,2). Kinds that do not call
            // Size() keep their written size here.
            const Mat4 middle = glm::translate(Mat4(1), ReadVec3(m_Shape.At("from")) + *m_Span * 0.5f);
            mesh.Transform(middle * glm::mat4_cast(Quat(kUp, Normalized(*m_Span))));
        }
        return m_Shape.BoolOr("faceted", false) ? mesh.Faceted() : mesh;
    }

private:
    /// One number, [width, height] of something as deep as it is wide, or all three. Between two points the
    /// height is their distance, and two numbers are width and depth.
    Vec3 Size() const {
        Vec3 size;
        // [0.2, 0.4] gives (0.2, 0.4, 0.2) by itself, but between points 3 apart it gives (0.2, 3,
        // 0.4), as y is replaced below. Two equal end points make y zero and fail the check.
        if (m_Size.IsList() && m_Size.items.size() == 2) {
            const Vec2 pair = ReadVec2(m_Size);
            size = {pair.x, pair.y, m_Span ? pair.y : pair.x};
        } else {
            size = ReadScale(m_Size);
        }
        if (m_Span)
            size.y = length(*m_Span);
        if (std::min({size.x, size.y, size.z}) <= 0)
            m_Size.Fail("a size must be above zero");
        return size;
    }

    /// One number, or [width, depth].
    Vec3 FlatSize() const {
        const Vec2 size = m_Size.IsList() ? ReadVec2(m_Size) : Vec2(m_Size.AsFloat());
        if (std::min(size.x, size.y) <= 0)
            m_Size.Fail("a size must be above zero");
        // The height is 1 rather than 0 because Mesh::Transform inverts the scale matrix to carry
        // the normals.
        return {size.x, 1, size.y};
    }

    std::vector<Vec2> Outline(std::size_t leastPoints) const {
        std::vector<Vec2> outline;
        for (const Yaml& point : m_Size.AsList())
            outline.push_back(ReadVec2(point));
        if (outline.size() < leastPoints)
            m_Size.Fail("the outline has too few points");
        return outline;
    }

    // The scale comes after the spin, so Lathe judges which corners are sharp on the unscaled
    // outline, and unequal x and z give an oval.
    Mesh Spin(const std::vector<Vec2>& outline, Vec3 scale = kOne) const {
        Mesh mesh = Lathe(outline, m_Sides, m_Shape.FloatOr("arc", 360));
        mesh.Transform(glm::scale(Mat4(1), scale));
        return mesh;
    }

    // Rounded up, and at least 2: detail 10 gives 3 steps to a quarter circle, detail 3 gives 2.
    int QuarterSteps() const { return std::max(2, (m_Sides + 3) / 4); }

    Mesh ReadBox() const { return Box(Size(), m_Shape.FloatOr("bevel", 0), m_Shape.FloatOr("taper", 1)); }

    Mesh Sphere() const { return Spin(ArcOutline({0, 0}, 0.5f, -90, 90, m_Sides / 2 + 1), Size()); }

    // The arc has radius 1 and is halved only sideways, so the dome stands on y = 0 and its height
    // is the full y. The outline starts at the rim, which leaves the underside open.
    Mesh Dome() const {
        return Spin(ArcOutline({0, 0}, 1, 0, 90, QuarterSteps()), Size() * Vec3(0.5f, 1, 0.5f));
    }

    Mesh Capsule() const {
        const Vec3 size = Size();
        const float radius = size.x / 2;
        // Between two points, those are the centres of the round ends.
        const float reach = m_Span ? size.y / 2 : std::max(size.y / 2 - radius, 1e-3f);
        std::vector<Vec2> outline = ArcOutline({0, -reach}, radius, -90, 0, QuarterSteps());
        for (const Vec2 point :
             ArcOutline({0, reach}, radius * m_Shape.FloatOr("taper", 1), 0, 90, QuarterSteps()))
            outline.push_back(point);
        return Spin(outline, {1, 1, size.z / size.x});
    }

    Mesh Cylinder() const {
        // The outline starts and ends on the axis, which closes both ends.
        const float top = 0.5f * m_Shape.FloatOr("taper", 1);
        return Spin({{0, -0.5f}, {0.5f, -0.5f}, {top, 0.5f}, {0, 0.5f}}, Size());
    }

    // The tip's radius is below the 1e-4 at which Lathe takes a point to be on the axis, so each
    // side ends there in one triangle.
    Mesh Cone() const { return Spin({{0, -0.5f}, {0.5f, -0.5f}, {1e-5f, 0.5f}}, Size()); }

    Mesh Torus() const {
        const Vec2 size = ReadVec2(m_Size);
        // The numbers are the outer diameter and the tube's thickness: [4, 1] runs from radius 1
        // to 2. Six steps bend by 60 degrees each, just under the crease angle, so the tube is
        // shaded smooth whatever the detail.
        return Spin(ArcOutline({(size.x - size.y) / 2, 0}, size.y / 2, -180, 180, 6));
    }

    Mesh ReadLathe() const { return Spin(Outline(2)); }

    Mesh ReadPrism() const { return Prism(Outline(3), ReadPositive(m_Shape.At("depth"))); }

    Mesh Disc() const { return Spin({{0.5f, 0}, {0, 0}}, FlatSize()); }

    Mesh Ring() const {
        const Vec2 size = ReadVec2(m_Size);
        // The first number is the outer diameter. Walking inwards from it is what makes the ring
        // face up, as with the disc.
        return Spin({{size.x / 2, 0}, {size.y / 2, 0}});
    }

    Mesh Quad() const {
        const Vec3 half = FlatSize() * 0.5f;
        Mesh mesh;
        mesh.AddFace({{-half.x, 0, -half.z}, {half.x, 0, -half.z}, {half.x, 0, half.z}, {-half.x, 0, half.z}},
                     kUp);
        return mesh;
    }

    const Yaml& m_Shape;
    const Yaml& m_Size;
    int m_Sides;
    std::optional<Vec3> m_Span;
};

} // namespace

Mesh ReadPrimitive(const Yaml& shape) {
    return PrimitiveReader(shape).Read();
}

} // namespace Kavren::Bake
