#pragma once

#include "bake/rooms/floor_plan.h"

namespace Kavren::Bake {

struct SpawnPoint {
    int monsterRow = 0;
    Vec2 place{0};
};

using Wave = std::vector<SpawnPoint>;

/// Reads a wave such as "elite tusker + 2 plop + sunny@-3:12", with names from the `cast`. Monsters without a
/// place are lined up on free floor, in the formation that `variation` picks.
Wave ReadWave(const Yaml& wave, const Yaml& cast, const FloorPlan& plan, int variation);

} // namespace Kavren::Bake
