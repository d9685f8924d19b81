/*
 * Builds quads that depend on the camera for the live shadows, texts, trails and particle systems,
 * and adds them to a shared batch. Most pictures take the same path: two world-space sides are
 * chosen, `MakeQuad` places the corners, and `BringForward` pulls them towards the eye.
 * `AddGround` adds shadows, then floor particles, then text; `AddAirborne` adds trails, then the
 * remaining particles. The member vectors are scratch space, refilled on each use to spare
 * allocations.
 */
#include "platform/render/effect_pass.h"

#include "platform/scene/blob_shadow.h"
#include "platform/scene/text_mesh.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_layout.h"

namespace Kavren {
namespace {

using Facing = ParticleLook::Facing;

/// Keeps what lies on the floor clear of it, and of low details such as tufts and tiles.
constexpr float kFloorFront = 0.08f;
constexpr Rgba kShadowColor{0.08f, 0.07f, 0.22f};
/// The soft edge of the disc reaches this far beyond the radius at which it seems to end.
constexpr float kDiscOverhang = 1.3f;
/// A fraction of the font size.
constexpr float kTextOutline = 0.12f;

/// The two sides of a picture in the world: from left to right, and from bottom to top.
struct Sides {
    Vec3 Across;
    Vec3 Up;
};

// The corners run bottom left, top left, top right, bottom right. Texture rows go from the top
// down, so the bottom corners take `uv.Max.y`.
Quad MakeQuad(Vec3 center, const Sides& sides, const Rect& uv, PackedColor color, float edge = 0) {
    const Vec3 corner = center - (sides.Across + sides.Up) * 0.5f;
    return {{{corner, {uv.Min.x, uv.Max.y}, color, edge},
             {corner + sides.Up, uv.Min, color, edge},
             {corner + sides.Up + sides.Across, {uv.Max.x, uv.Min.y}, color, edge},
             {corner + sides.Across, uv.Max, color, edge}}};
}

/// Slides a quad along the lines of sight, which changes what hides it but not how it looks.
Quad BringForward(Quad quad, const View& view, float amount) {
    const float range = distance(view.Eye, quad[0].Position);
    // Each corner covers the same share of its own way to the eye, which leaves its place on
    // screen unchanged. At a range of 10, an amount of 0.08 gives a share of 0.008. Close to the
    // eye the share stays below one half, so the quad never reaches it, and the small constant
    // prevents a division by zero.
    const float share = amount / std::max(range, amount * 2 + 0.001f);
    for (QuadVertex& corner : quad)
        corner.Position = glm::mix(corner.Position, view.Eye, share);
    return quad;
}

/// A picture whose top points along `up`, turned about that line to face the eye.
Sides AlongLine(const View& view, Vec3 position, Vec3 up) {
    const Vec3 across = Normalized(cross(up, position - view.Eye));
    // The cross product vanishes when `up` is zero, as for a particle at rest, or points straight
    // along the line of sight. The picture then faces the camera instead.
    return across == kZero ? Sides{view.Right, view.Up} : Sides{across, Normalized(up)};
}

Sides UnitSides(const View& view, Facing facing, const Particle& particle, Vec3 forward) {
    switch (facing) {
    case Facing::Camera:
        return {view.Right, view.Up};
    case Facing::Floor:
    case Facing::Level: {
        const Vec3 level = Normalized(Flat(forward));
        // A forward that points straight up or down has no level part, so fixed axes stand in.
        return level == kZero ? Sides{kRight, kForward} : Sides{cross(kUp, level), level};
    }
    case Facing::Velocity:
        return AlongLine(view, particle.Position, particle.Velocity);
    case Facing::Upright:
        return {view.Right, kUp};
    case Facing::Forward:
        break;
    }
    // `Facing::Forward` ends up here: like `Velocity`, but along the direction of the node.
    return AlongLine(view, particle.Position, forward);
}

} // namespace

void EffectPass::AddGround(const View& view) {
    AddShadows(view);
    AddParticleSystems(view, true);
    for (const TextMesh* text : TextMesh::Live()) {
        if (view.OnLayer(*text))
            AddText(view, *text);
    }
}

void EffectPass::AddAirborne(const View& view) {
    for (const TrailRenderer* trail : TrailRenderer::Live()) {
        if (view.OnLayer(*trail))
            AddTrail(view, *trail);
    }
    AddParticleSystems(view, false);
}

void EffectPass::AddShadows(const View& view) {
    for (const BlobShadow* shadow : BlobShadow::Live()) {
        if (!view.OnLayer(*shadow))
            continue;
        const Node& node = shadow->GetNode();
        const Vec3 position = node.DrawPosition();
        // Height above or below the floor shrinks and fades the shadow by the same factor: at 5 it
        // is 1 / 1.6 = 0.625.
        const float nearness = 1 / (1 + std::abs(position.y) * 0.12f);
        const float width = shadow->Radius * 2 * kDiscOverhang * std::abs(node.WorldScale().x) * nearness;
        const Quad quad = MakeQuad(Flat(position), {kRight * width, kForward * width}, {Vec2(0), Vec2(1)},
                                   Premultiply(kShadowColor.WithAlpha(shadow->Opacity * nearness)));
        m_Batch.Add({m_Textures.Disc()}, BringForward(quad, view, kFloorFront));
    }
}

void EffectPass::AddText(const View& view, const TextMesh& text) {
    const TextBlock block = LayOutText(text.Content, {.FontSize = text.Size});
    const Mat4 toWorld = text.GetNode().DrawMatrix();
    const QuadStyle style{m_Textures.Glyphs(), true};
    // All outlines go in before the first fill, so that the outline of one letter is not added
    // over the fill of its neighbour.
    for (const bool outline : {true, false}) {
        const float edge = Font::Get().EdgeAt(outline ? kTextOutline : 0);
        for (const PlacedGlyph& glyph : block.Glyphs) {
            const Vec2 size = glyph.Box.Size();
            const Rgba color = outline ? text.Outline : glyph.Color.value_or(text.Color);
            // The first two columns of the matrix carry the node's rotation and scale, so the box
            // of a glyph turns and grows with its node.
            const Quad quad =
                MakeQuad(toWorld * Vec4(glyph.Box.Center(), 0, 1), {toWorld[0] * size.x, toWorld[1] * size.y},
                         glyph.Uv, Premultiply(color), edge);
            m_Batch.Add(style, BringForward(quad, view, kFloorFront));
        }
    }
}

void EffectPass::AddTrail(const View& view, const TrailRenderer& trail) {
    trail.Sample(m_Knots);
    Quad quad;
    for (std::size_t i = 0; i < m_Knots.size(); ++i) {
        const TrailKnot& knot = m_Knots[i];
        // The heading runs from the previous knot to the next, which smooths the bends. At the two
        // ends the knot itself replaces the missing neighbour.
        const Vec3 heading =
            m_Knots[std::min(i + 1, m_Knots.size() - 1)].Position - m_Knots[i > 0 ? i - 1 : 0].Position;
        const Vec3 half =
            AlongLine(view, knot.Position, heading).Across * (knot.Width * kDiscOverhang * 0.5f);
        const PackedColor color = Premultiply(knot.Color, trail.Additive);
        // The far corners of the last quad become the near corners of this one, so the strip has
        // no gaps. Holding the second texture coordinate at 0.5 samples the disc through its
        // middle: soft at both sides of the trail, but not at each joint.
        quad = {quad[3], quad[2], QuadVertex{knot.Position + half, {1, 0.5f}, color},
                QuadVertex{knot.Position - half, {0, 0.5f}, color}};
        if (i > 0)
            m_Batch.Add({m_Textures.Disc()}, quad);
    }
}

void EffectPass::AddParticleSystems(const View& view, bool onFloor) {
    m_Systems.clear();
    for (const ParticleSystem* system : ParticleSystem::Live()) {
        // The picture is checked here because the sort below and `AddParticles` both use it
        // unchecked.
        if (system->Look.Picture && (system->Look.Faces == Facing::Floor) == onFloor && view.OnLayer(*system))
            m_Systems.push_back(system);
    }
    // `Order` decides first. Within one order, systems on the same atlas page become neighbours,
    // and those equal in both keep their live order, so they do not swap from frame to frame.
    std::stable_sort(m_Systems.begin(), m_Systems.end(),
                     [](const ParticleSystem* a, const ParticleSystem* b) {
                         return std::pair(a->Look.Order, a->Look.Picture->Page) <
                                std::pair(b->Look.Order, b->Look.Picture->Page);
                     });
    for (const ParticleSystem* system : m_Systems)
        AddParticles(view, *system);
}

void EffectPass::AddParticles(const View& view, const ParticleSystem& system) {
    system.Sample(m_Particles);
    if (m_Particles.empty())
        return;
    const ParticleLook& look = system.Look;
    const QuadStyle style{m_Textures.AtlasPage(look.Picture->Page)};
    const Vec3 forward = system.GetNode().Forward();
    const float front = look.Faces == Facing::Floor ? kFloorFront : look.Front;

    for (const Particle& particle : m_Particles) {
        // Speed lengthens the picture along its up side only: a height of 0.2 at speed 10 with a
        // stretch of 0.05 becomes 0.7.
        const Vec2 size = particle.Size + Vec2(0, length(particle.Velocity) * look.Stretch);
        // The whole diagonal is used rather than half, because the pivot can put the particle's
        // position at an edge of the picture.
        if (particle.Color.a <= 0 || !view.Sees(particle.Position, length(size)))
            continue;
        const Sides unit = UnitSides(view, look.Faces, particle, forward);
        const Vec3 turn = Heading(particle.Angle);
        // Turns both sides within the plane of the picture, with `turn.z` as the cosine and
        // `turn.x` as the sine. At (1, 0, 0) the top points to where the right side was, a quarter
        // turn clockwise.
        const Sides sides{(unit.Across * turn.z - unit.Up * turn.x) * size.x,
                          (unit.Up * turn.z + unit.Across * turn.x) * size.y};
        // The pivot is the height within the picture that sits on the particle's position: 0.5 is
        // the middle, and 0 lifts the picture by half its height to stand on that point.
        const Quad quad = MakeQuad(particle.Position + sides.Up * (0.5f - look.Pivot), sides,
                                   look.Picture->Uv, Premultiply(particle.Color, look.Additive));
        m_Batch.Add(style, BringForward(quad, view, front));
    }
}

} // namespace Kavren
