#pragma once

#include "platform/scene/component.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace Kavren {

/// Put on the control of the tutorial's current step. While it is there the control is lifted above the
/// guide panel, and a tap on it, besides doing what it always does, moves the guide on.
class GuideItem final : public Component, public IPointerHandler {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    struct CanvasData {
        bool overrideSorting;
        SortingLayer sortingLayer;
        int order;
    };

    void ReportTap();

    Handle<Canvas> m_Canvas;
    CanvasData m_PreviousCanvasData{};
    std::int64_t m_ReleasedInFrame = -1;
    bool IsClick = false;
};

/// The circle and the finger that mark the lifted control. They follow it from the guide panel, because a
/// control may be destroyed with its window at any time.
class GuideCircleCtrl final : public Component {
public:
    void LateUpdate() override;

    /// Hidden without a target.
    void FocusCurrentGuideItem(Node* target);

private:
    Handle<Node> m_Target;
};

/// Pulses once a second.
class FingerCtrl final : public Component {
public:
    void Awake() override { FingerZooming(); }

private:
    void FingerZooming();
};

} // namespace Kavren
