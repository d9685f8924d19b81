#pragma once

#include "platform/physics/collider.h"

#include <optional>
#include <vector>

namespace Kavren {

struct RaycastHit {
    Collider* Target = nullptr;
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;
};

/// Queries and triggers; there are no dynamics. Queries skip triggers and disabled colliders.
namespace Physics {
/// The nearest hit. A ray does not see a collider that it starts inside.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance);
/// In the order in which the colliders were created.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius);

/// For the frame loop: the fixed-step callbacks, then the bodies' sliding, then trigger enter and exit.
void Step();
} // namespace Physics

} // namespace Kavren
