#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Kavren {

/// Marks its node's collider as one that moves, so that triggers notice it. Unless that collider is itself a
/// trigger, every physics step also slides it along "Wall" and "Block" colliders, however it was moved since
/// the last. Bodies do not push each other.
class Body final : public Component {
public:
    /// Puts the node at `position` without regard to what lies between.
    void Teleport(Vec3 position);
};

} // namespace Kavren
