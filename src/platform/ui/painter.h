#pragma once

#include "platform/ui/draw_list.h"
#include "platform/ui/placement.h"

namespace Kavren {

/// Turns the shapes of one node's graphics, given in the node's own space, into quads on the screen.
class Painter {
public:
    Painter(UiDrawList& list, const Placement& placement) : m_List(list), m_Placement(placement) {}

    /// `quad` says what to draw from; its corners and clip are filled in here. `uv.Min` goes to the top left.
    void Add(UiQuad quad, const Rect& area, const Rect& uv, Rgba color);
    /// For a quad that has its corners already.
    void Add(UiQuad quad);

    /// The picture that a disabled control wants in place of its own, if any.
    const Sprite* StandIn() const;

private:
    UiDrawList& m_List;
    const Placement& m_Placement;
};

} // namespace Kavren
