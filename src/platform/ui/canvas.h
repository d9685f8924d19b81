#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/layout.h"

namespace Kavren {

/// The top of the UI. Its rectangle is the screen in reference pixels, and its node lies at the world's
/// origin scaled to the UI camera's units, so that world positions of UI nodes agree with that camera.
class RootCanvas final : public Component, private ILayout {
public:
    /// The enabled ones, oldest first.
    static const std::vector<Handle<RootCanvas>>& All();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Refresh() override;
};

/// Keeps its rectangle clear of a phone's notch and corners. Its parent must cover the screen.
class SafeArea final : public Component, private ILayout {
public:
    void OnEnable() override;

private:
    bool Refresh() override;
};

/// Back to front. "Overlay" is for what covers every form: the loading screens, toasts and the ad card.
enum class SortingLayer { Default, TopestLayer, Overlay };

/// With `OverrideSorting`, lifts its node and all below it out of the hierarchy's drawing order: by layer,
/// then order, then hierarchy, but never beneath the canvas it lies in. What is lifted escapes the masks and
/// the controls above it.
class Canvas final : public Component {
public:
    void Bind(Fields& fields) override;

    bool OverrideSorting = false;
    SortingLayer Layer = SortingLayer::Default;
    int SortingOrder = 0;
};

/// Fades its node and all below it, or takes their input away.
class CanvasGroup final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Replaces a fade that is still running.
    Tween TweenAlpha(float alpha, float seconds);

    float Alpha = 1;
    /// Without it, controls still stop a finger but do not answer.
    bool Interactable = true;
    /// Without it, fingers pass through.
    bool Blocks = true;

private:
    Tween m_Fade;
};

/// Nothing below its node is drawn or touched outside the node's rectangle.
class Mask final : public Component {
public:
    void Bind(Fields& fields) override;

    /// What stays open of `area`.
    Rect Window(const Rect& area) const;

private:
    /// Left, top, right, bottom.
    Vec4 m_Inset{0};
};

} // namespace Kavren
