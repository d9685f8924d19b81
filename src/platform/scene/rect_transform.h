#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Kavren {

/// The rectangle of a UI node, in reference pixels with y up. The node's position is the rectangle's pivot;
/// it keeps its distance from the anchors when the parent's rectangle changes.
class RectTransform final : public Component {
public:
    /// Fractions of the parent's rectangle. Where they differ, the rectangle stretches with the parent.
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    /// The size beyond the span between the anchors.
    Vec2 SizeDelta{100};

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The rectangle in the node's own space.
    Rect LocalRect() const;
    /// Makes it cover its parent exactly.
    void Stretch();
    /// The point of the parent's space that the anchored position is measured from.
    Vec2 AnchorPoint() const;

    /// Reads a template's `rect`.
    void Bind(Fields& fields) override;

private:
    Rect ParentRect() const;
};

} // namespace Kavren
