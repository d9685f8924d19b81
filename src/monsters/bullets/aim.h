#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace Kavren {

class Bullet4017Effect;

/// What a weapon tells the skill that it releases, and through it each bullet. Most have no use for any of
/// it.
struct Aim {
    /// Where a lobbed shot comes down.
    Vec3 Target{0};
    /// The mark on that spot, which the shot takes away when it lands.
    Handle<Bullet4017Effect> Marker{};
    /// Degrees between the shots of a three-way fan.
    float FanAngle = 45;
};

} // namespace Kavren
