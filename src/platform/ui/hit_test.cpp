/*
 * Decides which placed node a finger touches. `HitTest` goes through the placements from last to
 * first, so they must come sorted back to front, as `PlaceAll` leaves them. It checks the point
 * against `TouchArea` and asks the node's live components whether one stops fingers. The answer
 * points into the caller's vector, which must outlive it.
 */
#include "platform/ui/hit_test.h"

#include "platform/ui/control.h"
#include "platform/ui/graphic.h"

namespace Kavren {
namespace {

bool StopsFingers(const Node& node) {
    for (const auto& component : node.Components()) {
        if (!component->IsLive())
            continue;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if ((graphic && graphic->Blocks) || dynamic_cast<const IPointerHandler*>(component.get()) ||
            dynamic_cast<const IDragHandler*>(component.get()))
            return true;
    }
    return false;
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.Min) && outer.Contains(inner.Max);
}

} // namespace

Rect TouchArea(const Placement& placement) {
    Rect area = placement.Area;
    if (placement.OwnControl) {
        // A control 30 units short of the least size on an axis gains 15 on each side; one that is
        // large enough gains 0. The clip is applied afterwards, so a margin can't reach outside a
        // mask.
        const Vec2 margin = glm::max(Vec2(Control::kLeastHitSize) - area.Size(), Vec2(0)) * 0.5f;
        area = {area.Min - margin, area.Max + margin};
    }
    return Intersection(placement.ToScreen(area), placement.Clip);
}

const Placement* HitTest(const std::vector<Placement>& placements, Vec2 point) {
    // The margin of a small control wins over its background, but not over the face of a neighbour.
    const Placement* nearMiss = nullptr;
    for (auto it = placements.rbegin(); it != placements.rend(); ++it) {
        const Rect touchArea = TouchArea(*it);
        if (!it->Blocks || IsEmpty(touchArea) || !touchArea.Contains(point) || !StopsFingers(*it->Target))
            continue;
        const Rect face = it->VisibleArea();
        if (face.Contains(point)) {
            // A control behind a near miss wins only if its face leaves part of the near miss
            // uncovered. A row that holds the whole small button gives way to it.
            const bool isNeighbour = nearMiss && it->OwnControl && !Covers(face, nearMiss->VisibleArea());
            return nearMiss && !isNeighbour ? nearMiss : &*it;
        }
        if (!nearMiss)
            nearMiss = &*it;
    }
    return nearMiss;
}

bool IsLifted(const Node& node) {
    for (const auto& component : node.Components())
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get()))
            if (canvas->IsLive() && canvas->OverrideSorting)
                return true;
    return false;
}

} // namespace Kavren
