/*
 * Runs the buffs that monsters carry. TimedBuff counts fixed steps, hands each one to OnStep and
 * removes the buff when its time is up; the damage buffs count whole seconds inside OnStep. The
 * weakening buff takes only its lifetime from the steps and does its work when an attack event
 * arrives.
 */
#include "battle/skills/buffs.h"

#include "monsters/monster_logic.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/core/time.h"
#include "shell/game_entry.h"
#include "shell/utility/gold_utility.h"

#include <algorithm>

namespace Kavren {

namespace {
constexpr float ReleaseTime = 5;
constexpr float kWeakenPercentPerHit = 2;
} // namespace

TimedBuff::TimedBuff(MonsterLogic& monster, int id) : BuffBase(monster, id), Monster(monster) {}

void TimedBuff::OnUpdate() {
    releasetimer += Time::kFixedStep;
    // The last step removes the buff instead of calling OnStep, so a tick due at five seconds is
    // not dealt.
    if (releasetimer >= ReleaseTime)
        Monster.RemoveBuff(m_BuffId);
    else
        OnStep();
}

DamageOverTimeBuff::DamageOverTimeBuff(MonsterLogic& monster, int id, float damage,
                                       const std::string& amountText, Rgba color)
    : TimedBuff(monster, id), Damage(Truncate(damage)), m_Text("-" + amountText), m_Color(color) {}

void DamageOverTimeBuff::OnStep() {
    interval += Time::kFixedStep;
    if (interval >= 1) {
        interval = 0;
        Monster.TakeDamage(Damage, m_Text, m_Color);
    }
}

BurnBuff::BurnBuff(MonsterLogic& monster, int id, float damage)
    : DamageOverTimeBuff(monster, id, damage, GoldUtility::SwitchGoldUnit(Truncate(damage)), kRed) {}

void EquipmentSkillBuff8104::OnAdd() {
    GameEntry::Event().Subscribe(this, &EquipmentSkillBuff8104::OnAttackActorSuccess);
}

void EquipmentSkillBuff8104::OnAttackActorSuccess(const OnAttackActorEvent& event) {
    // The order matters: a hit on another monster returns before the counter is raised.
    if (event.MonsterId != Monster.Id() || ++HittedTimes < 2 || CurReducePrecent >= UpperLimitReducePrecent)
        return;
    // The last step is trimmed to the limit: a limit of 5 is taken as 2, 2 and 1.
    const float step = std::min(kWeakenPercentPerHit, UpperLimitReducePrecent - CurReducePrecent);
    CurReducePrecent += step;
    std::int64_t& damage = Monster.m_Weapon->_weaponData->Damage;
    // The share is of the damage already reduced: 1000 becomes 980, then 960.
    damage -= RoundHalfEven(step * 0.01f * static_cast<float>(damage));
}

} // namespace Kavren
