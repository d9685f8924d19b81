#pragma once

#include "platform/physics/shape.h"
#include "platform/scene/component.h"

namespace Kavren {

/// A shape that queries and triggers can meet while it is enabled and its node is active. It moves, turns and
/// scales with its node.
class Collider : public Component {
public:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Bounds WorldBounds() const { return WorldShape().Extent; }
    /// Worked out again only when the node or the collider's measures have changed.
    const Shape& WorldShape() const;

    Vec3 Center{0};
    /// Queries skip a trigger. It reports the colliders of nodes with a `Body` that enter and leave it, to
    /// the components of both nodes. Nothing is reported for one that is disabled or deactivated inside it.
    bool IsTrigger = false;

private:
    /// The size of the box around it, before the node's scale.
    virtual Vec3 LocalSize() const = 0;
    virtual Shape MakeShape(Vec3 center, Vec3 scale) const = 0;

    struct ShapeInputs {
        std::uint32_t Placement = 0;
        Vec3 Center{0};
        Vec3 Size{0};

        bool operator==(const ShapeInputs&) const = default;
    };

    mutable ShapeInputs m_ShapeInputs;
    mutable Shape m_Shape;
};

class BoxCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

    Vec3 Size{1};

private:
    Vec3 LocalSize() const override { return Size; }
    Shape MakeShape(Vec3 center, Vec3 scale) const override;
};

class SphereCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

    float Radius = 0.5f;

private:
    Vec3 LocalSize() const override { return Vec3(2 * Radius); }
    Shape MakeShape(Vec3 center, Vec3 scale) const override;
};

/// Upright; `Height` includes the caps.
class CapsuleCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

    float Radius = 0.5f;
    float Height = 2;

private:
    Vec3 LocalSize() const override { return {2 * Radius, Height, 2 * Radius}; }
    Shape MakeShape(Vec3 center, Vec3 scale) const override;
};

} // namespace Kavren
