/*
 * Corrects a body's moves after the fact: it compares the node's position with `m_Settled`, where
 * the last slide or teleport left it, and replays the difference against the colliders in the way.
 * The replay happens in the plane seen from above, in `Obstacles`.
 */
#include "platform/physics/body.h"

#include "platform/physics/obstacles.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>

namespace Kavren {

namespace {
constexpr std::string_view kWallTag = "Wall";
constexpr std::string_view kBlockTag = "Block";
/// More than any walk, dash or knock-back covers in a frame.
constexpr float kLongestWalk = 1.5f;

bool ShareHeight(const Bounds& a, const Bounds& b) {
    return a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}
} // namespace

void Body::OnEnable() {
    m_Settled.reset();
    PhysicsWorld::Instance().Add(*this);
}

void Body::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void Body::SlideIfMoved() {
    // An empty `m_Settled` differs from any position, so a body that was just enabled slides even
    // if it has not moved.
    if (m_Settled != GetNode().Position())
        Slide();
}

void Body::Teleport(Vec3 position) {
    GetNode().SetPosition(position);
    GetNode().StopSmoothing();
    m_Settled = position;
}

Collider* Body::GetCollider() {
    if (!m_Collider)
        m_Collider = GetNode().Get<Collider>();
    return m_Collider.Get();
}

void Body::Slide() {
    const Collider* own = GetCollider();
    if (!own || own->IsTrigger)
        return;

    const Shape& shape = own->WorldShape();
    // The body is taken as a circle, whichever way it is turned: half sizes of 0.5 and 0.3 with a
    // `Radius` of 0 give 0.5.
    const float radius = shape.Radius + std::max(shape.HalfSize.x, shape.HalfSize.z);
    Obstacles walls(radius);
    Obstacles all(radius);
    for (const Collider* other : PhysicsWorld::Instance().Colliders()) {
        if (other == own || other->IsTrigger)
            continue;
        const std::string& tag = other->GetNode().Tag();
        if (tag == kWallTag) {
            walls.Add(other->WorldShape());
            all.Add(other->WorldShape());
        } else if (tag == kBlockTag && own->Enabled() && ShareHeight(shape.Extent, other->WorldBounds())) {
            all.Add(other->WorldShape());
        }
    }

    const Vec3 target = GetNode().Position();
    const Vec3 start = m_Settled.value_or(target);
    // A move that is not a number, from a direction of length zero say, must not lose the body.
    const bool valid = std::isfinite(length(target - start));
    const Vec2 move = valid ? Vec2(target.x - start.x, target.z - start.z) : Vec2(0);

    Vec2 spot = walls.NearestFreeSpot({start.x, start.z}, Obstacles(radius));
    // A long move, of 2 units say, is held by walls alone and may pass blocks; it then settles on
    // a free spot that no wall cuts off. A shorter one first leaves what it overlaps and then
    // slides along blocks too.
    if (length(move) > kLongestWalk)
        spot = all.NearestFreeSpot(walls.Slide(spot, move), walls);
    else
        spot = all.Slide(all.NearestFreeSpot(spot, walls), move);

    // A move that met nothing stays exactly as it was made, free of this function's rounding.
    constexpr float kRounding = 1e-5f;
    const Vec3 end{spot.x, valid ? target.y : start.y, spot.y};
    if (!valid || distance(end, target) > kRounding)
        GetNode().SetPosition(end);
    // Read back and not taken from `end`, since a node left as it was may differ from that by
    // rounding, and `SlideIfMoved` compares exactly.
    m_Settled = GetNode().Position();
}

} // namespace Kavren
