#include "platform/physics/physics.h"

#include "platform/core/time.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"

namespace Kavren::Physics {

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) {
    direction = Normalized(direction);
    if (direction == kZero)
        return std::nullopt;
    // Limited, since an infinite distance times a direction's zero is not a number.
    constexpr float kFarthest = 1e6f;
    const Vec3 end = origin + direction * std::min(maxDistance, kFarthest);
    const Bounds swept{glm::min(origin, end), glm::max(origin, end)};

    std::optional<RaycastHit> nearest;
    for (Collider* collider : PhysicsWorld::Instance().Colliders()) {
        if (collider->IsTrigger)
            continue;
        const Shape& shape = collider->WorldShape();
        if (!Overlap(swept, shape.Extent))
            continue;
        const std::optional<Shape::Hit> hit = shape.Raycast(origin, direction);
        if (hit && (nearest ? hit->Distance < nearest->Distance : hit->Distance <= maxDistance))
            nearest = RaycastHit{collider, origin + direction * hit->Distance, hit->Normal, hit->Distance};
    }
    return nearest;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius) {
    const Shape sphere = Shape::Capsule(center, radius, 0);
    std::vector<Collider*> found;
    for (Collider* collider : PhysicsWorld::Instance().Colliders()) {
        if (!collider->IsTrigger && sphere.Overlaps(collider->WorldShape()))
            found.push_back(collider);
    }
    return found;
}

void Step() {
    // Moves made before the step are settled outside it, or the push would be drawn as the step's own move.
    for (Body* body : PhysicsWorld::Instance().Bodies())
        body->SlideIfMoved();
    Scene::FixedUpdate();
    // Still part of the step, so that what is drawn smoothed is the move after sliding.
    Time::SetInFixedStep(true);
    for (Body* body : PhysicsWorld::Instance().Bodies())
        body->Slide();
    PhysicsWorld::Instance().UpdateTriggers();
    Time::SetInFixedStep(false);
}

} // namespace Kavren::Physics
