#pragma once

#include "battle/hero/player_logic.h"
#include "battle/skills/learned/value_skill.h"
#include "battle/skills/passive_skill_manager.h"

// The skills that change what a bullet deals: by a further hit handler, or by a bonus to the attack that
// holds only for a while.
namespace Kavren {

/// Switches on one of the hero's hit handlers and keeps its percentage up to date.
template <bool PlayerData::*Flag, std::int64_t PlayerData::*Percent, auto Handler>
class HandlerSkill : public ValueSkill {
    void Begin() override {
        Hero().*Flag = true;
        m_PlayerLogic->SkillActionList.emplace_back(Handler);
    }
    void PublishValue() override { Hero().*Percent = CurValue; }
};
// clang-format off
struct Skill6 : HandlerSkill<&PlayerData::SecondHurt, &PlayerData::SecondHurtPre, PassiveSkillManager::SecondHurt> {};
struct Skill10 : HandlerSkill<&PlayerData::bDotHurt, &PlayerData::DotHurtPre, PassiveSkillManager::DotHurt> {};
struct Skill12 : HandlerSkill<&PlayerData::bLit_Crit, &PlayerData::LitCritPre, PassiveSkillManager::LittleCrit> {};
struct Skill14 : HandlerSkill<&PlayerData::bLarge_Crit, &PlayerData::LargeCritPre, PassiveSkillManager::BigCrit> {};
struct Skill20 : HandlerSkill<&PlayerData::bHeadShot, &PlayerData::HeadShotRate, PassiveSkillManager::HeadShot> {};
// clang-format on

/// Anger: a percentage of the missing HP counts as attack.
class Skill13 final : public ValueSkill {
    void Begin() override;
    void UpdateSkill(float) override;
};

/// Fight master: each shot adds a percentage of the base attack, until a monster's attack reaches the hero.
class Skill21 final : public ValueSkill {
    void Begin() override;
    void OnShot(const UpdateShootTimeEvent&);
    void OnUnderAttack(const PlayerUnderAttackEvent&);
};

/// Full power: a percentage of the base attack, while no HP is missing.
class Skill25 final : public ValueSkill {
    void Begin() override;
    void UpdateSkill(float) override;
};

} // namespace Kavren
