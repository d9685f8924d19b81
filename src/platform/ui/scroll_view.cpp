/*
 * Turns finger movement into an offset of the content along one axis, then lets it glide and
 * spring back once the finger is gone. The offset is not stored: Offset() reads it from the
 * content's position, and SetOffset() moves the content by the difference. During a drag OnDrag()
 * moves the content and Update() only samples its speed; after OnEndDrag(), Update() moves it.
 * Bind() has to come first, since the offset and range are read from m_Content.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"

#include <algorithm>

namespace Kavren {
namespace {

/// How far beyond an end the content can be pulled, in reference pixels.
constexpr float kMostStretch = 300;
// Speeds are reference pixels a frame, and the rest are fractions kept from one frame to the next.
constexpr float kRestSpeed = 0.1f;
constexpr float kGlide = 0.96f;
constexpr float kGlideBeyondEnd = 0.6f;
constexpr float kSpring = 0.8f;

} // namespace

void ScrollView::Bind(Fields& fields) {
    Node* content = nullptr;
    fields.Required("content", content);
    m_Content = content->GetRect();
    if (!m_Content || content->Parent() != &GetNode())
        fields.Get("content").Fail("the content must be a child with a rect");
    fields.Choice("direction", m_Axis, {"horizontal", "vertical"});
    fields.Optional("inertia", m_Inertia);
}

// Scrolling on moves the content left or up, so x is negated and y is not: a move of -30 in x
// counts as +30. The same sign turns an offset back into a move.
float ScrollView::Along(Vec2 move) const {
    return m_Axis == 0 ? -move.x : move.y;
}

float ScrollView::Offset() const {
    const Rect view = GetNode().GetRect()->LocalRect();
    const Rect content = m_Content->LocalRect();
    const Vec2 topLeft = Vec2(m_Content->GetNode().LocalPosition()) + Vec2(content.Min.x, content.Max.y);
    return Along(topLeft - Vec2(view.Min.x, view.Max.y));
}

float ScrollView::Range() const {
    return std::max(0.f, (m_Content->Size() - GetNode().GetRect()->Size())[m_Axis]);
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = m_Content->AnchoredPosition();
    // The difference fills both components and Along() picks the axis with its sign: going from 0
    // to 50 horizontally adds -50 to x.
    position[m_Axis] += Along(Vec2(offset - Offset()));
    m_Content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition() const {
    // Content that fits its view has no range, and would divide by zero.
    return Range() > 0 ? Offset() / Range() : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset(position * Range());
    m_Speed = 0;
}

void ScrollView::Reveal(const Node& node) {
    const Rect view = GetNode().GetRect()->LocalRect();
    const Rect own = node.GetRect()->LocalRect();
    const auto inView = [&](Vec2 corner) {
        return Vec2(GetNode().InverseTransformPoint(node.TransformPoint(Vec3(corner, 0))));
    };
    // With a view from 0 to 100 and a node from -20 to 30, the first term gives 20 and the second
    // 0. A node already in view gives no move.
    const Vec2 move =
        glm::max(view.Min - inView(own.Min), Vec2(0)) + glm::min(view.Max - inView(own.Max), Vec2(0));
    SetOffset(std::clamp(Offset() + Along(move), 0.f, Range()));
    m_Speed = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    m_Dragging = true;
    m_DragOffset = m_LastOffset = Offset();
    m_Speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    m_DragOffset += Along(event.Delta) / Screen::PixelsPerReference();
    const float inside = std::clamp(m_DragOffset, 0.f, Range());
    const float beyond = m_DragOffset - inside;
    // The pull starts at half the finger's distance and nears kMostStretch without reaching it:
    // 600 beyond the end shows as 600 * 300 / 1200 = 150.
    SetOffset(inside + beyond * kMostStretch / (2 * kMostStretch + std::abs(beyond)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_Dragging = false;
}

void ScrollView::OnDisable() {
    m_Dragging = false;
    m_Speed = 0;
}

void ScrollView::Update() {
    const float offset = Offset();
    if (m_Dragging) {
        // Blending in 40% of each new step smooths the speed, and lets it die down while the
        // finger rests before lifting. Without inertia it stays at the 0 set by OnBeginDrag().
        if (m_Inertia)
            m_Speed = glm::mix(m_Speed, offset - m_LastOffset, 0.4f);
        m_LastOffset = offset;
        return;
    }
    const float inside = std::clamp(offset, 0.f, Range());
    const float beyond = offset - inside;
    if (std::abs(m_Speed) >= kRestSpeed || std::abs(beyond) >= kRestSpeed) {
        // Clamping returns an offset within the range unchanged, so `beyond` is exactly 0 there.
        m_Speed *= beyond == 0 ? kGlide : kGlideBeyondEnd;
        // An overstretch of 100 at no speed becomes 80, then 64, until less than kRestSpeed is
        // left and the branch below snaps it to the end.
        SetOffset(inside + beyond * kSpring + m_Speed);
    } else if (beyond != 0) {
        SetOffset(inside);
    }
}

} // namespace Kavren
