#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <optional>

namespace Kavren {

/// Marks its node's collider as one that moves, so that triggers notice it. Unless that collider is itself a
/// trigger, every physics step also slides it along "Wall" and "Block" colliders, however it was moved since
/// the last. Bodies do not push each other.
///
/// It never crosses a wall, at any height or speed. It passes a block above it, when moved a long way at once
/// or while its collider is disabled, and is then put on the nearest free spot. Where it stands at the end of
/// the frame in which it was enabled is its starting place.
class Body final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    /// Slides it once more, so that a move made between steps is never drawn inside a wall.
    void LateUpdate() override { SlideIfMoved(); }

    /// Puts the node at `position` without regard to what lies between.
    void Teleport(Vec3 position);
    /// Makes good the move since the last call, and pushes the node out of what it overlaps.
    void Slide();
    void SlideIfMoved();
    /// Null while the node has no collider.
    Collider* GetCollider();

private:
    Handle<Collider> m_Collider;
    /// Where the last slide left it.
    std::optional<Vec3> m_Settled;
};

} // namespace Kavren
