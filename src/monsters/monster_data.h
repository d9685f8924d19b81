#pragma once

#include "battle/entity/entity_data.h"

#include <cstdint>
#include <vector>

namespace Kavren {

struct DRMonster;

/// What the room, or the boss that summons it, makes of a monster.
struct MonsterSpawn {
    float HpExtra = 1;
    float AtkExtra = 1;
    /// It joins a wave that is already running.
    bool Summoned = false;
};

/// One monster's numbers, from its row of the Monster table. Its type id is the row's `PrefabId`.
struct MonsterData : EntityData {
    static constexpr int DeadEffectId = 20029;

    MonsterData(const DRMonster& row, Vec3 position, MonsterSpawn spawn);

    std::int64_t Hp;
    std::int64_t MaxHp;
    float runSpeed;
    float ChaseSpeed;
    float BodyScale;
    int WeaponId;
    int BodyAttack;
    std::vector<int> SkillIdList;
    /// Scales the chance of a knock-back; 0 is never.
    float BackRatio;
    /// The chance in 99 that an action roll attacks.
    int Weightiness;
    float AttackAreaDistance;
    /// 0 regular, 1 boss, 2 elite.
    int MonsterType;
    MonsterSpawn Spawn;
};

} // namespace Kavren
