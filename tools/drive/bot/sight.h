#pragma once

#include "platform/core/math.h"

#include <vector>

// The bot thinks on the floor: a point is the world's x and z.
namespace Kavren {

inline Vec2 OnFloor(Vec3 point) {
    return {point.x, point.z};
}

/// Something that hurts within `Radius` of a line that starts at `Position`; most are points.
struct Threat {
    enum class Kind { Bullet, Monster, Warning, Trap };

    Kind Is = Kind::Bullet;
    Vec3 Position{0};
    /// A second.
    Vec3 Velocity{0};
    float Radius = 0;
    /// From `Position` to the line's other end.
    Vec2 Extent{0};
};

/// What the bot takes in of a room in one glance.
struct Sight {
    std::vector<Threat> Threats;
    /// Where the monsters stand, and their HP together.
    std::vector<Vec2> Targets;
    std::int64_t MonsterHp = 0;
};

} // namespace Kavren
