#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace Kavren {

class RectTransform;

/// Lets a finger drag its content, a child larger than itself, along one axis, with inertia and elastic ends.
/// It runs on real time. Clipping is a `Mask`'s job.
class ScrollView final : public Component, public IDragHandler {
public:
    void Bind(Fields& fields) override;
    void Update() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    RectTransform& Content() const { return *m_Content; }
    /// 0 with the content's left or top end in view, 1 with the other; beyond them while it is overstretched.
    float NormalizedPosition() const;
    /// Also stops it.
    void SetNormalizedPosition(float position);
    /// Scrolls just far enough for a node of the content to be in view.
    void Reveal(const Node& node);

private:
    /// How far the content has moved from its start, and how far it can, in reference pixels.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    /// The part of a move that scrolls toward the end.
    float Along(Vec2 move) const;

    RectTransform* m_Content = nullptr;
    int m_Axis = 1;
    bool m_Inertia = true;
    bool m_Dragging = false;
    /// Where the finger would have taken the content without the ends' resistance.
    float m_DragOffset = 0;
    float m_LastOffset = 0;
    float m_Speed = 0;
};

} // namespace Kavren
