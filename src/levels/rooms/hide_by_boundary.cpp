/*
 * An entity that leaves is hidden through its own `Hide`; any other node is destroyed outright.
 */
#include "levels/rooms/hide_by_boundary.h"

#include "battle/entity/entity.h"
#include "platform/physics/collider.h"

namespace Kavren {

void HideByBoundary::OnTriggerExit(Collider& other) {
    if (auto* entity = other.GetNode().Get<Entity>())
        entity->Hide();
    else
        other.GetNode().Destroy();
}

} // namespace Kavren
