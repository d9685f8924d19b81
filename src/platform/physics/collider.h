#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Kavren {

/// A shape that queries and triggers can meet while it is enabled and its node is active. It moves, turns and
/// scales with its node.
class Collider : public Component {
public:
    Bounds WorldBounds() const;

    Vec3 Center{0};
    /// Queries skip a trigger. It reports the colliders of nodes with a `Body` that enter and leave it, to
    /// the components of both nodes. Nothing is reported for one that is disabled or deactivated inside it.
    bool IsTrigger = false;
};

class BoxCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

    Vec3 Size{1};
};

class SphereCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

    float Radius = 0.5f;
};

/// Upright; `Height` includes the caps.
class CapsuleCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

    float Radius = 0.5f;
    float Height = 2;
};

} // namespace Kavren
