#pragma once

#include "platform/core/math.h"

#include <vector>

namespace Kavren {

class Driver;
class MonsterLogic;
class PlayerLogic;

/// The running battle as tests and the bot need it.
namespace Battle {
/// Null outside a battle.
PlayerLogic* Hero();
/// The living ones, including those that have not dropped in yet.
std::vector<MonsterLogic*> Monsters();

/// Runs until the room's first wave has begun, which it has except in the first moments of a run or a boss's
/// room. This and the two below throw `DriveError` outside a battle.
void WaitForWave(Driver& driver);
/// A summoned monster of that row with multipliers of 1. It drops in 0.6 s later.
MonsterLogic& Spawn(Driver& driver, int row, Vec2 place);
/// As if it had been chosen at a level-up; the hero has it after the next frame.
void Learn(int skillId, bool doubled = false);
} // namespace Battle

} // namespace Kavren
