/*
 * Sorts UI quads into groups by style without changing what covers what. Each added quad is
 * clipped, given a style and put into the topmost group it can reach; `MoveTo` then hands the
 * groups over from the bottom up.
 */
#include "platform/render/ui_pass.h"

namespace Kavren {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so rectangles that merely touch do not count as overlapping.
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

} // namespace

void UiPass::Add(const UiQuad& source, GLuint texture, Vec2 origin) {
    Quad quad;
    Rect area{source.Corners[0].Position, source.Corners[0].Position};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const UiVertex& corner = source.Corners[i];
        quad[i] = {Vec3(corner.Position, 0), corner.Uv, Premultiply(corner.Color), source.Edge};
        area = Union(area, {corner.Position, corner.Position});
    }
    const Rect visible{glm::max(area.Min, source.Clip.Min), glm::min(area.Max, source.Clip.Max)};
    if (visible.Min.x >= visible.Max.x || visible.Min.y >= visible.Max.y)
        return;

    QuadStyle style{texture, source.From == UiQuad::Source::Glyph};
    // A box is set just when the clip really cuts the quad, so uncut quads with different clips
    // can still share a style.
    if (visible.Min != area.Min || visible.Max != area.Max) {
        const glm::ivec2 low(glm::round(source.Clip.Min + origin));
        // Rounding both edges before subtracting lets neighbouring clips meet: 10.4 to 20.6
        // becomes 10 to 21, a width of 11.
        style.Scissor = glm::ivec4(low, glm::ivec2(glm::round(source.Clip.Max + origin)) - low);
    }
    Group& group = GroupFor(style, visible);
    group.Quads.push_back(quad);
    group.Areas.push_back(visible);
    group.Extent = Union(group.Extent, visible);
}

UiPass::Group& UiPass::GroupFor(const QuadStyle& style, const Rect& area) {
    const auto under = [&area](const Rect& other) { return Overlap(other, area); };
    for (auto group = m_Groups.rbegin(); group != m_Groups.rend(); ++group) {
        // Style is tested before overlap, since quads within a group keep their order.
        if (group->Style == style)
            return *group;
        // The extent is a quick first test; a quad in a gap between areas may still pass below
        // this group.
        if (under(group->Extent) && std::any_of(group->Areas.rbegin(), group->Areas.rend(), under))
            break;
    }
    return m_Groups.emplace_back(Group{.Style = style, .Extent = area});
}

void UiPass::MoveTo(QuadBatch& batch) {
    for (const Group& group : m_Groups) {
        for (const Quad& quad : group.Quads)
            batch.Add(group.Style, quad);
    }
    m_Groups.clear();
}

} // namespace Kavren
