/*
 * Turns a model's YAML source into one vertex list and one index list. Build sets up a Scope with
 * the scale and palette, then walks the shapes and limbs. AddShape handles each copy of a shape
 * and goes on to AddMesh for a primitive, AddPiece for another model, or AddShapes for a group.
 * Each branch changes its own copy of the Scope, while vertices, limbs and indices collect in the
 * builder. Limbs are added in the order written, and a parent must come before its children.
 */
#include "bake/models/mesh_builder.h"

#include "bake/models/copies.h"
#include "bake/models/primitives.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>

namespace Kavren::Bake {
namespace {

constexpr int kMaxPieceDepth = 16;
constexpr std::size_t kMaxVertices = std::numeric_limits<std::uint16_t>::max();

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

void CheckModelKeys(const Yaml& source) {
    source.AllowKeys({"palette", "scale", "shapes", "limbs", "variants", "states", "always", "clips"});
}

Mat4 ModelScale(const Yaml& source) {
    return glm::scale(Mat4(1), Vec3(source.Find("scale") ? ReadPositive(source.At("scale")) : 1));
}

// Besides answering, this is where a limb's keys are checked.
bool IsMirrored(const Yaml& limb) {
    limb.AllowKeys({"parent", "pivot", "mirror", "shapes"});
    if (limb.StringOr("mirror", "x") != "x")
        limb.Fail("a limb can only be mirrored in x");
    return limb.Find("mirror") != nullptr;
}

/// For each point, how far it is along a fade: upwards, or along a flat shape's radius or length.
std::vector<float> FadeAmounts(const Mesh& mesh, const Yaml& shape) {
    const std::string& kind = shape.items.front().key;
    const Vec3 axis = shape.Find("to") ? ReadVec3(shape.At("to")) - ReadVec3(shape.At("from"))
                      : kind == "quad" ? kForward
                                       : kUp;
    std::vector<float> amounts;
    for (const Mesh::Point& point : mesh.Points)
        amounts.push_back(kind == "disc" || kind == "ring" ? length(point.Position)
                                                           : dot(point.Position, axis));
    // There must be at least one point here; AddMesh turns away a mesh without triangles before it
    // calls this.
    const auto [least, most] = std::minmax_element(amounts.begin(), amounts.end());
    const Vec2 range(*least, *most);
    // Heights of -1, 0 and 1 become 0, 0.5 and 1. If all are equal, the small divisor gives 0
    // instead of 0 / 0.
    for (float& amount : amounts)
        amount = (amount - range.x) / std::max(range.y - range.x, 1e-6f);
    return amounts;
}

} // namespace

Model MeshBuilder::Build(const Yaml& source, const std::vector<const Yaml*>& variants,
                         const ModelSources& sources) {
    CheckModelKeys(source);
    MeshBuilder builder(sources);
    Scope scope{.matrix = ModelScale(source)};
    // If two variants redirect the same piece, the later one wins.
    for (const Yaml* variant : variants) {
        variant->AllowKeys({"palette", "pieces"});
        scope.palette.Override(variant->Find("palette"), 0);
        if (const Yaml* pieces = variant->Find("pieces")) {
            for (const Yaml& piece : pieces->AsMap())
                builder.m_PieceAliases[piece.key] = piece.AsString();
        }
    }
    scope.palette.AddDefaults(source.Find("palette"));

    Model& model = builder.m_Model;
    model.Limbs.push_back({"root"});
    builder.AddShapes(source.Find("shapes"), scope);
    if (const Yaml* limbs = source.Find("limbs")) {
        for (const Yaml& limb : limbs->AsMap()) {
            const bool mirrored = IsMirrored(limb);
            builder.AddLimb(limb, scope, mirrored ? "_r" : "");
            if (mirrored)
                builder.AddLimb(limb, scope, "_l");
        }
    }
    if (model.Vertices.empty())
        source.Fail("the model has no shapes");

    // Opaque indices come first, so this count is also where the translucent ones start. It has to
    // be taken before they are appended.
    model.OpaqueIndexCount = static_cast<std::uint32_t>(model.Indices.size());
    model.Indices.insert(model.Indices.end(), builder.m_Translucent.begin(), builder.m_Translucent.end());
    model.Extent = {model.Vertices[0].Position, model.Vertices[0].Position};
    for (const ModelVertex& vertex : model.Vertices)
        model.Extent = {glm::min(model.Extent.Min, vertex.Position),
                        glm::max(model.Extent.Max, vertex.Position)};
    // `model` is a reference into the builder, so without the move the result would be copied.
    return std::move(model);
}

void MeshBuilder::AddLimb(const Yaml& limb, Scope scope, const std::string& side) {
    if (m_Model.Limbs.size() == kMaxLimbs)
        limb.Fail("a model has at most 16 limbs, its root included");
    if (FindLimb(limb.key + side) >= 0)
        limb.Fail("there already is a limb '" + limb.key + side + "'");
    const std::string parentName = limb.StringOr("parent", "root");
    // A parent is sought on the same side first: for `hand_l` with the parent `arm`, that is
    // `arm_l`, then `arm`. Only limbs already added are found, so a parent's index is lower than
    // its child's.
    int parent = FindLimb(parentName + side);
    if (parent < 0)
        parent = FindLimb(parentName);
    if (parent < 0)
        limb.Fail("no limb '" + parentName + "' is written above this one");

    // The limb as written is the right side. The pivot below goes through the same matrix, so it
    // is mirrored along with the shapes.
    if (side == "_l")
        scope.matrix *= kMirrorX;
    scope.limb = static_cast<int>(m_Model.Limbs.size());
    m_Model.Limbs.push_back({limb.key + side, parent, scope.matrix * Vec4(Vec3Or(limb, "pivot", kZero), 1)});
    AddShapes(limb.Find("shapes"), scope);
}

void MeshBuilder::AddShapes(const Yaml* shapes, const Scope& scope) {
    if (!shapes)
        return;
    for (const Yaml& shape : shapes->AsList())
        AddShape(shape, scope);
}

void MeshBuilder::AddShape(const Yaml& shape, const Scope& outer) {
    if (shape.AsMap().empty())
        shape.Fail("an empty shape");
    // The first key written names the kind of shape, so the order of the keys matters.
    const Yaml& kind = shape.items.front();
    std::optional<Mesh> mesh;
    if (kind.key == "use" || kind.key == "group") {
        shape.AllowKeys({kind.key, "palette", "glow", "alpha", "at", "orbit", "rotate", "scale", "around",
                         "row", "grid", "places", "mirror", "vary"});
    } else {
        mesh = ReadPrimitive(shape);
        shape.AllowKeys({kind.key, "color",  "fade",  "glow", "alpha",  "detail", "faceted", "bevel",
                         "taper",  "arc",    "depth", "from", "to",     "at",     "orbit",   "rotate",
                         "scale",  "around", "row",   "grid", "places", "mirror", "vary"});
    }

    for (const Copy& copy : ReadCopies(shape)) {
        // The copy number is added up before the palette uses it. Alpha multiplies through nested
        // groups, 0.5 inside 0.5 making 0.25, while an inner glow replaces the outer one.
        Scope scope = outer;
        scope.matrix *= copy.matrix;
        scope.copy += copy.number;
        scope.glow = shape.FloatOr("glow", outer.glow);
        scope.alpha *= shape.FloatOr("alpha", 1);
        scope.palette.Override(shape.Find("palette"), scope.copy);
        if (mesh)
            AddMesh(*mesh, shape, scope);
        else if (kind.key == "use")
            AddPiece(kind, scope);
        else
            AddShapes(&kind, scope);
    }
}

void MeshBuilder::AddPiece(const Yaml& use, Scope scope) {
    // Aliases from variants hold inside pieces as well. A name is redirected once, not on through
    // a second alias.
    const auto alias = m_PieceAliases.find(use.AsString());
    const std::string& name = alias == m_PieceAliases.end() ? use.text : alias->second;
    const auto found = m_Sources.find(name);
    if (found == m_Sources.end())
        use.Fail("there is no model '" + name + "'");
    // Depth counts nesting, not uses, because each call has its own scope. A piece that contains
    // itself would otherwise recurse without end.
    if (++scope.depth > kMaxPieceDepth)
        use.Fail("the piece '" + name + "' uses itself");

    const Yaml& piece = found->second;
    CheckModelKeys(piece);
    scope.matrix *= ModelScale(piece);
    scope.palette.AddDefaults(piece.Find("palette"));
    AddShapes(piece.Find("shapes"), scope);
    // A piece adds no limbs to the model: the shapes of its limbs go to the limb that uses it, and
    // their pivots and parents are not read.
    if (const Yaml* limbs = piece.Find("limbs")) {
        Scope left = scope;
        left.matrix *= kMirrorX;
        for (const Yaml& limb : limbs->AsMap()) {
            AddShapes(limb.Find("shapes"), scope);
            if (IsMirrored(limb))
                AddShapes(limb.Find("shapes"), left);
        }
    }
}

void MeshBuilder::AddMesh(Mesh mesh, const Yaml& shape, const Scope& scope) {
    if (mesh.Triangles.empty())
        shape.Fail("the shape has no area");
    const std::size_t first = m_Model.Vertices.size();
    if (first + mesh.Points.size() > kMaxVertices)
        shape.Fail("the model has more than 65,535 vertices");

    const Rgba from = scope.palette.Read(shape.At("color"), scope.copy);
    const Rgba to = shape.Find("fade") ? scope.palette.Read(shape.At("fade"), scope.copy) : from;
    // Amounts are measured before the transform, so a fade follows the shape's own axes however
    // the copy is turned.
    const std::vector<float> amounts = FadeAmounts(mesh, shape);
    mesh.Transform(scope.matrix);
    for (std::size_t i = 0; i < mesh.Points.size(); ++i) {
        const Rgba color = Mix(from, to, amounts[i]);
        m_Model.Vertices.push_back(
            {mesh.Points[i].Position,
             mesh.Points[i].Normal,
             {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * scope.alpha)},
             static_cast<std::uint8_t>(scope.limb),
             ToByte(scope.glow)});
    }
    // One translucent end sends the whole mesh to the translucent list: an alpha of 1 that fades
    // to 0.5 counts as 0.5.
    auto& indices = std::min(from.a, to.a) * scope.alpha < 1 ? m_Translucent : m_Model.Indices;
    // Corners count from the mesh's own first point: with 100 vertices already there, corner 2
    // becomes 102. The vertex limit checked above keeps the sum within 16 bits.
    for (const auto& triangle : mesh.Triangles) {
        for (const int corner : triangle)
            indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
}

int MeshBuilder::FindLimb(const std::string& name) const {
    for (std::size_t i = 0; i < m_Model.Limbs.size(); ++i) {
        if (m_Model.Limbs[i].Name == name)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace Kavren::Bake
