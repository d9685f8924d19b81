/*
 * Passes the hero's ticks and cleanup calls on to the skill objects it owns, in list order, and
 * destroys them all when the hero leaves.
 */
#include "battle/skills/player_skill_controller.h"

namespace Kavren {

SkillBase* PlayerSkillController::GetSkill(int skillid) const {
    for (const auto& skill : HeroSkills)
        if (skill->SkillId == skillid)
            return skill.get();
    return nullptr;
}

void PlayerSkillController::UpdateSkills(float time) {
    // An UpdateSkill must not add to HeroSkills, as growing the vector would break this loop.
    for (const auto& skill : HeroSkills)
        skill->UpdateSkill(time);
    for (const auto& skill : EquipmentSkills)
        skill->UpdateSkill();
}

void PlayerSkillController::ClearSkillItems() {
    for (const auto& skill : HeroSkills)
        skill->ClearSkillItems();
}

void PlayerSkillController::ResetSkillTrailRenderer() {
    for (const auto& skill : HeroSkills)
        skill->ResetSkillTrailRenderer();
}

void PlayerSkillController::OnLeave() {
    HeroSkills.clear();
    EquipmentSkills.clear();
}

} // namespace Kavren
