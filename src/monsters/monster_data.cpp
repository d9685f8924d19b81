/*
 * Builds a monster's starting numbers from its table row and keeps the spawn settings beside them.
 */
#include "monsters/monster_data.h"

#include "shell/tables/battle_rows.h"
#include "shell/utility/tool_utility.h"

namespace Kavren {

// Chase speed is derived, so a row speed of 4 gives 6. The spawn's HpExtra and AtkExtra are stored
// but not multiplied in here.
MonsterData::MonsterData(const DRMonster& row, Vec3 position, MonsterSpawn spawn)
    : EntityData(row.PrefabId, position), Hp(row.Hp), MaxHp(row.Hp), runSpeed(row.Speed),
      ChaseSpeed(row.Speed * 1.5f), BodyScale(row.BodyScale), WeaponId(row.WeaponID),
      BodyAttack(row.BodyAttack), SkillIdList(ToolUtility::GetSkillIDs(row.MonsterSkillIDs, row.Flag)),
      BackRatio(row.BackRatio), Weightiness(SaturateToInt(Truncate(row.Weightiness))),
      AttackAreaDistance(row.AttackAreaDistance), MonsterType(row.Boss), Spawn(spawn) {
    m_name = std::to_string(row.PrefabId);
}

} // namespace Kavren
