/*
 * Makes the hero invincible for a while: Grant raises the flag, shows the shield and adds a timer
 * object to the hero's skill list, whose ticks later lower the flag.
 */
#include "battle/skills/skill_invincible.h"

#include "battle/entity/effect.h"
#include "battle/entity/entity_extension.h"
#include "battle/hero/player_logic.h"

namespace Kavren {

namespace {
constexpr float ReleaseTime = 3;
}

void SkillInvincible::Grant(PlayerLogic& hero) {
    auto skill = std::make_unique<SkillInvincible>();
    skill->m_PlayerLogic = &hero;
    hero.m_PlayerSkillController.HeroSkills.push_back(std::move(skill));
    hero.m_PlayerData->bInvincible = true;
    EntityExtension::ShowEffect(Effect::kInvincibleShield, ReleaseTime, hero.Position(), kIdentity,
                                hero.Id());
}

void SkillInvincible::UpdateSkill(float time) {
    // The finished object stays in the list, so this keeps it from clearing a flag that is set
    // again later.
    if (ReleaseDone)
        return;
    releasetimer += time;
    ReleaseDone = ReleaseTime < releasetimer;
    if (ReleaseDone)
        Hero().bInvincible = false;
}

} // namespace Kavren
