/*
 * Lifts one control above the rest of the screen while a component sits on it, and reports the
 * first tap on it by firing OnGotoNextGuideStepEvent with the node's name. Click and disabling
 * both lead to the same one-shot report, and disabling also gives the canvas its old sorting back.
 * A separate marker follows the lifted control in LateUpdate, with a finger that pulses through
 * tweens that restart each other.
 */
#include "menu/guide/guide_item.h"

#include "platform/core/time.h"
#include "platform/scene/rect_transform.h"
#include "shell/events/menu_events.h"
#include "shell/game_entry.h"

#include <utility>

namespace Kavren {

namespace {
constexpr int kLiftedOrder = 10000;
constexpr float kHalfPulseSeconds = 0.5f;
} // namespace

// The old sorting is saved before it is overwritten, because OnDisable restores it from that copy.
void GuideItem::OnEnable() {
    Canvas& canvas = GetNode().GetOrAdd<Canvas>();
    m_Canvas = &canvas;
    m_PreviousCanvasData = {canvas.OverrideSorting, canvas.Layer, canvas.SortingOrder};
    canvas.OverrideSorting = true;
    canvas.Layer = SortingLayer::TopestLayer;
    canvas.SortingOrder = kLiftedOrder;
}

void GuideItem::OnDisable() {
    if (m_Canvas) {
        m_Canvas->OverrideSorting = m_PreviousCanvasData.overrideSorting;
        m_Canvas->Layer = m_PreviousCanvasData.sortingLayer;
        m_Canvas->SortingOrder = m_PreviousCanvasData.order;
    }
    // The control hears its click first. If that closes its window, no click comes here.
    if (m_ReleasedInFrame == Time::Frame())
        ReportTap();
}

// Only notes the frame. OnDisable counts as a tap when it runs in this same frame, not in a later
// one.
void GuideItem::OnPointerUp(const PointerEvent&) {
    m_ReleasedInFrame = Time::Frame();
}

void GuideItem::OnPointerClick(const PointerEvent&) {
    ReportTap();
}

void GuideItem::ReportTap() {
    // The exchange returns the old flag while setting it, so a click followed by a disabling in
    // the same frame fires one event, not two.
    if (!std::exchange(IsClick, true))
        GameEntry::Event().Fire(OnGotoNextGuideStepEvent{GetNode().Name()});
}

void GuideCircleCtrl::FocusCurrentGuideItem(Node* target) {
    m_Target = target;
    GetNode().SetActive(target != nullptr);
}

void GuideCircleCtrl::LateUpdate() {
    if (!m_Target)
        return;
    const Rect area = m_Target->GetRect()->LocalRect();
    const Vec3 middle = m_Target->TransformPoint(Vec3((area.Min + area.Max) * 0.5f, 0));
    GetNode().SetPosition(middle);
    // The finger comes from the middle of the screen, so that it is never cut off by an edge.
    const float degrees = middle.y < 0 ? 180.f : 0.f;
    GetNode().SetLocalRotation(glm::angleAxis(degrees * kDegreesToRadians, kForward));
}

void FingerCtrl::FingerZooming() {
    // Half a second up to 1.25 and half a second down to 0.8, then the inner completion starts the
    // next round.
    Tween::Scale(GetNode(), Vec3(1.25f), kHalfPulseSeconds).OnComplete([this] {
        Tween::Scale(GetNode(), Vec3(0.8f), kHalfPulseSeconds).OnComplete([this] { FingerZooming(); });
    });
}

} // namespace Kavren
