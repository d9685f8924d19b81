/*
 * Fits the UI's rectangles to the screen and holds the settings for sorting, fading and masking.
 * `RootCanvas` and `SafeArea` enlist as layouts, and their `Refresh` recomputes the rectangle and
 * returns whether it changed. Enabled roots share one list, kept by `OnEnable` and `OnDisable`.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"

#include <utility>

namespace Kavren {
namespace {

constexpr float kReferencePixelsPerUnit = 64;

std::vector<Handle<RootCanvas>> g_Roots;

} // namespace

// Returns the live list, so roots must not be enabled or disabled while a caller walks it.
const std::vector<Handle<RootCanvas>>& RootCanvas::All() {
    std::erase(g_Roots, Handle<RootCanvas>());
    return g_Roots;
}

void RootCanvas::OnEnable() {
    g_Roots.emplace_back(this);
    Enlist(*this);
    Refresh();
    GetNode().SetLocalScale(kOne / kReferencePixelsPerUnit);
}

void RootCanvas::OnDisable() {
    std::erase(g_Roots, Handle<RootCanvas>(this));
}

bool RootCanvas::Refresh() {
    RectTransform& rect = GetNode().GetOrAdd<RectTransform>();
    const Vec2 size = Screen::Size() / Screen::PixelsPerReference();
    return std::exchange(rect.SizeDelta, size) != size;
}

void SafeArea::OnEnable() {
    Enlist(*this);
    // Must come before `Refresh`, which expects the rectangle to exist.
    GetNode().GetOrAdd<RectTransform>().Stretch();
    Refresh();
}

bool SafeArea::Refresh() {
    RectTransform& rect = *GetNode().GetRect();
    // Anchors are fractions of the screen: a safe top at 2280 of 2400 pixels becomes 0.95.
    const Rect safe{Screen::SafeArea().Min / Screen::Size(), Screen::SafeArea().Max / Screen::Size()};
    const bool changed = rect.AnchorMin != safe.Min || rect.AnchorMax != safe.Max;
    rect.AnchorMin = safe.Min;
    rect.AnchorMax = safe.Max;
    return changed;
}

void Canvas::Bind(Fields& fields) {
    OverrideSorting = fields.Find("layer") || fields.Find("order");
    fields.Choice("layer", Layer, {"Default", "TopestLayer", "Overlay"});
    fields.Optional("order", SortingOrder);
}

void CanvasGroup::Bind(Fields& fields) {
    fields.Optional("alpha", Alpha);
    fields.Optional("interactable", Interactable);
    fields.Optional("blocks", Blocks);
}

Tween CanvasGroup::TweenAlpha(float alpha, float seconds) {
    m_Fade.Kill();
    // The starting alpha is taken now, not at the first move as in the node tweens, so a delay
    // does not change it.
    m_Fade = Tween::Run(*this, seconds,
                        [this, from = Alpha, alpha](float t) { Alpha = glm::mix(from, alpha, t); });
    return m_Fade;
}

void Mask::Bind(Fields& fields) {
    fields.Optional("inset", m_Inset);
}

// With y up, the bottom inset raises `Min` and the top one lowers `Max`: 0 to 100 both ways with
// insets 10, 20, 0, 5 leaves (10, 5) to (100, 80).
Rect Mask::Window(const Rect& area) const {
    return {area.Min + Vec2(m_Inset[0], m_Inset[3]), area.Max - Vec2(m_Inset[2], m_Inset[1])};
}

} // namespace Kavren
