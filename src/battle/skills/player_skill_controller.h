#pragma once

#include "battle/skills/equipment/equip_skill.h"
#include "battle/skills/skill_base.h"

#include <vector>

namespace Kavren {

/// The hero's skill objects, each list in the order they were made.
class PlayerSkillController {
public:
    SkillBase* GetSkill(int skillid) const;
    void UpdateSkills(float time);
    void ClearSkillItems();
    void ResetSkillTrailRenderer();
    void OnLeave();

    std::vector<std::unique_ptr<SkillBase>> HeroSkills;
    std::vector<std::unique_ptr<IEquipSkill>> EquipmentSkills;
};

} // namespace Kavren
