/*
 * Registers colliders with the physics world while they are enabled, and turns their measures into
 * world shapes. `WorldShape` keeps the last shape and calls the subclass's `MakeShape` only when
 * its inputs differ.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/fields.h"

#include <algorithm>

namespace Kavren {

void Collider::Bind(Fields& fields) {
    fields.Optional("center", Center);
    fields.Optional("trigger", IsTrigger);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

const Shape& Collider::WorldShape() const {
    const Node& node = GetNode();
    // The measures are public and change without notice, so they are compared along with the
    // node's version.
    const ShapeInputs inputs{node.PlacementVersion(), Center, LocalSize()};
    if (inputs != m_ShapeInputs) {
        m_ShapeInputs = inputs;
        // A mirrored node has a negative scale, which must not lead to negative sizes.
        m_Shape = MakeShape(node.TransformPoint(Center), glm::abs(node.WorldScale()));
    }
    return m_Shape;
}

void BoxCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.Optional("size", Size);
}

Shape BoxCollider::MakeShape(Vec3 center, Vec3 scale) const {
    return Shape::Box(center, GetNode().Rotation(), Size * scale);
}

void SphereCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.Optional("radius", Radius);
}

Shape SphereCollider::MakeShape(Vec3 center, Vec3 scale) const {
    // A sphere cannot be stretched: a radius of 0.5 under a scale of (1, 2, 3) becomes 1.5.
    return Shape::Capsule(center, Radius * std::max({scale.x, scale.y, scale.z}), 0);
}

void CapsuleCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.Optional("radius", Radius);
    fields.Optional("height", Height);
}

Shape CapsuleCollider::MakeShape(Vec3 center, Vec3 scale) const {
    return Shape::Capsule(center, Radius * std::max(scale.x, scale.z), Height * scale.y);
}

} // namespace Kavren
