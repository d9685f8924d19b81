#pragma once

#include "platform/render/quad_batch.h"
#include "platform/ui/draw_list.h"

namespace Kavren {

/// Orders the UI's quads into few draw calls. A quad joins an earlier call of its style when nothing in
/// between overlaps it, so a list of labelled buttons costs as many calls as one button.
class UiPass {
public:
    /// `origin` is where the screen's lower left corner lies in the window.
    void Add(const UiQuad& source, GLuint texture, Vec2 origin);
    /// Hands over and forgets what was added.
    void MoveTo(QuadBatch& batch);

private:
    struct Group {
        QuadStyle Style;
        std::vector<Quad> Quads;
        std::vector<Rect> Areas;
        /// Around all of `Areas`.
        Rect Extent;
    };

    Group& GroupFor(const QuadStyle& style, const Rect& area);

    std::vector<Group> m_Groups;
};

} // namespace Kavren
