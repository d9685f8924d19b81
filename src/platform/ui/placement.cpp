/*
 * Walks the root canvases and their active nodes to work out where each lands on the screen and
 * how it looks. `Place` gets a copy of the parent's placement, changes it by the node's
 * components, adds it to the list and hands copies to the children, so tint, clip, order and flags
 * run down the tree. `PlaceAll` then sorts the list back to front.
 */
#include "platform/ui/placement.h"

#include "platform/scene/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/control.h"

#include <algorithm>

namespace Kavren {
namespace {

constexpr float kSunkenScale = 0.95f;
constexpr float kSunkenDrop = 5;
constexpr Rgba kSunkenTint{0.9f, 0.9f, 0.9f, 1};

Rect WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

void ApplyLook(const Control& control, Placement& placement) {
    if (!control.Interactable)
        placement.Tint = placement.Tint * control.DisabledColor;
    if (control.LooksPressed()) {
        // Shifts the origin so that the node shrinks about its centre: a centre at 100 lands at
        // 100 * 0.05 + 100 * 0.95, less the drop on the vertical axis. It must come before `Axes`
        // shrinks, since `ToScreen` depends on them.
        placement.Origin =
            placement.ToScreen(placement.Area.Center() * (1 - kSunkenScale) - Vec2(0, kSunkenDrop));
        placement.Axes *= kSunkenScale;
        placement.Tint = placement.Tint * kSunkenTint;
    }
}

/// `placement` comes with the node's own transform and everything else as its parent has it.
void Place(Node& node, Placement placement, PlaceFor purpose, std::vector<Placement>& all) {
    placement.Target = &node;
    placement.Area = node.GetRect() ? node.GetRect()->LocalRect() : Rect{};
    placement.OwnControl = nullptr;
    const Mask* mask = nullptr;
    for (const auto& component : node.Components()) {
        if (!component->IsLive() || component.get() == node.GetRect())
            continue;
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            if (canvas->OverrideSorting) {
                // Not less than the parent's order, so a canvas can't sink beneath what it hangs
                // under. The clip starts over, which frees it from the masks above.
                placement.Order = std::max(placement.Order, {canvas->Layer, canvas->SortingOrder});
                placement.Clip = WholeScreen();
            }
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            placement.Tint.a *= std::clamp(group->Alpha, 0.f, 1.f);
            placement.Interactable = placement.Interactable && group->Interactable;
            placement.Blocks = placement.Blocks && group->Blocks;
        } else if (const auto* control = dynamic_cast<const Control*>(component.get())) {
            placement.OwnControl = control;
        } else if (!mask) {
            mask = dynamic_cast<const Mask*>(component.get());
        }
    }
    // For drawing only, so that a pressed control doesn't shift under the finger in hit tests. It
    // comes before the children, which sink and tint along with it.
    if (placement.OwnControl && purpose == PlaceFor::Drawing)
        ApplyLook(*placement.OwnControl, placement);
    // Added before the mask narrows the clip, so a mask cuts its node's children but not the node
    // itself.
    all.push_back(placement);

    if (mask)
        placement.Clip = Intersection(placement.Clip, placement.ToScreen(mask->Window(placement.Area)));
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.ActiveSelf())
            continue;
        const Quat rotation = child.LocalRotation();
        const Vec3 scale = child.LocalScale();
        Placement inner = placement;
        inner.Origin = placement.ToScreen(Vec2(child.LocalPosition()));
        // The matrix columns are the child's right and up directions, turned and scaled in its
        // parent's space, with depth dropped.
        inner.Axes =
            placement.Axes * glm::mat2(Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y);
        Place(child, inner, purpose, all);
    }
}

} // namespace

Rect Placement::ToScreen(const Rect& local) const {
    // All four corners are needed, since a rotation can make any of them the outermost.
    return BoundsOf({ToScreen(local.Min), ToScreen(Vec2(local.Min.x, local.Max.y)), ToScreen(local.Max),
                     ToScreen(Vec2(local.Max.x, local.Min.y))});
}

Rect Placement::VisibleArea() const {
    return Intersection(ToScreen(Area), Clip);
}

std::vector<Placement> PlaceAll(PlaceFor purpose) {
    Placement top;
    top.Origin = Screen::Size() * 0.5f;
    top.Axes = glm::mat2(Screen::PixelsPerReference());
    top.Clip = WholeScreen();

    std::vector<Placement> all;
    for (const Handle<RootCanvas>& root : RootCanvas::All())
        Place(root->GetNode(), top, purpose, all);
    // Stable, so nodes of equal order keep tree order: children in front of parents, later
    // siblings in front of earlier ones.
    std::stable_sort(all.begin(), all.end(),
                     [](const Placement& a, const Placement& b) { return a.Order < b.Order; });
    return all;
}

Rect BoundsOf(const std::array<Vec2, 4>& points) {
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points)
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    return bounds;
}

} // namespace Kavren
