#pragma once

#include "drive/bot/floor_plan.h"
#include "drive/bot/sight.h"

namespace Kavren {

/// What a choice of direction is made from.
struct Situation {
    const FloorPlan& Floor;
    const Sight& Seen;
    /// How long ago that was seen; threats are taken to have kept their course.
    float SightAge = 0;
    Vec2 Hero{0};
    /// Units a second.
    float Speed = 4;
    /// The direction it is walking in, or zero.
    Vec2 Heading{0};
    /// Whether to make for the floor plan's goal, or to stand and fire.
    bool Travelling = false;
};

/// Tries standing still and short and long dashes all round against where the threats will be, and returns
/// the direction of the best; zero for standing.
Vec2 ChooseDirection(const Situation& situation);

} // namespace Kavren
