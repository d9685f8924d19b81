/*
 * Turns local shapes into tinted screen quads on the draw list. The rectangle form works out four
 * corners and passes them to the other, which places them and drops a quad that lies wholly
 * outside the clip.
 */
#include "platform/ui/painter.h"

#include "platform/ui/control.h"

namespace Kavren {

void Painter::Add(UiQuad quad, const Rect& area, const Rect& uv, Rgba color) {
    if (area.Max.x <= area.Min.x || area.Max.y <= area.Min.y)
        return;
    quad.Corners = {{{area.Min, {uv.Min.x, uv.Max.y}, color},
                     {{area.Min.x, area.Max.y}, uv.Min, color},
                     {area.Max, {uv.Max.x, uv.Min.y}, color},
                     {{area.Max.x, area.Min.y}, uv.Max, color}}};
    Add(quad);
}

void Painter::Add(UiQuad quad) {
    for (UiVertex& corner : quad.Corners) {
        corner.Position = m_Placement.ToScreen(corner.Position);
        corner.Color = corner.Color * m_Placement.Tint;
    }
    // The bounds serve only to skip what can't be seen; a quad partly inside is kept whole and
    // carries the clip along.
    const Rect bounds = BoundsOf({quad.Corners[0].Position, quad.Corners[1].Position,
                                  quad.Corners[2].Position, quad.Corners[3].Position});
    if (IsEmpty(Intersection(bounds, m_Placement.Clip)))
        return;
    quad.Clip = m_Placement.Clip;
    m_List.push_back(quad);
}

const Sprite* Painter::StandIn() const {
    const Control* control = m_Placement.OwnControl;
    return control && !control->Interactable ? control->DisabledPicture : nullptr;
}

} // namespace Kavren
