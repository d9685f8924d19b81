/*
 * Works out what a bullet does to a monster and what the hero gets back from it. The handlers read
 * their percentages from PlayerData, where the learned skills publish them, and most deal their
 * damage through Strike. With bSuck set, Strike also adds that damage to TotalDamage, which Suck
 * later empties and may turn into healing.
 */
#include "battle/skills/passive_skill_manager.h"

#include "battle/hero/player_logic.h"
#include "battle/skills/buffs.h"
#include "battle/skills/skill_manager_base.h"
#include "monsters/monster_logic.h"
#include "platform/core/random.h"
#include "shell/game_entry.h"
#include "shell/utility/gold_utility.h"

#include <utility>

namespace Kavren {

namespace {

struct Buff10010 final : DamageOverTimeBuff {
    Buff10010(MonsterLogic& monster, float damage)
        : DamageOverTimeBuff(monster, 1010, damage, FloatText(damage), SkillManagerBase::damageColor) {}
};

std::int64_t PercentOfAttack(const PlayerData& data, std::int64_t percent) {
    // With a BulletDamageFix of 0.7, 50 percent of an attack of 200 comes to 70.
    return RoundHalfEven(data.BulletDamageFix * (static_cast<float>(percent * data.TotalAttack()) * 0.01f));
}

void Strike(PlayerData& data, MonsterLogic& monster, std::int64_t damage, const char* prefix, Rgba color) {
    // The full damage is counted, whatever HP the monster has left. Damage that bypasses Strike,
    // such as the buff from DotHurt or a head shot, is not added here.
    if (data.bSuck)
        data.TotalDamage += damage;
    monster.TakeDamage(damage, prefix + GoldUtility::SwitchGoldUnit(damage), color);
}

/// `highestDraw` is the highest of the draws 0 to 99 that is a critical hit.
void Crit(PlayerData& data, MonsterLogic& monster, int highestDraw, std::int64_t percent) {
    if (Random::Engine().Range(0, 100) > highestDraw)
        return;
    GameEntry::Event().Fire(OnCritActorEvent{});
    Strike(data, monster, PercentOfAttack(data, percent), "Crit ", kRed);
}

} // namespace

void PassiveSkillManager::BaseApplyDamage(PlayerLogic& hero, MonsterLogic& monster) {
    PlayerData& data = *hero.m_PlayerData;
    Strike(data, monster, RoundHalfEven(data.BulletDamageFix * static_cast<float>(data.TotalAttack())), "",
           kWhite);
}

void PassiveSkillManager::SecondHurt(PlayerLogic& hero, MonsterLogic& monster) {
    PlayerData& data = *hero.m_PlayerData;
    Strike(data, monster, PercentOfAttack(data, data.SecondHurtPre), "", SkillManagerBase::damageColor);
}

void PassiveSkillManager::DotHurt(PlayerLogic& hero, MonsterLogic& monster) {
    const PlayerData& data = *hero.m_PlayerData;
    // The damage is computed from the attack at the moment of the hit and given to the buff as a
    // plain number.
    monster.AddBuff(
        std::make_shared<Buff10010>(monster, static_cast<float>(PercentOfAttack(data, data.DotHurtPre))));
}

void PassiveSkillManager::HeadShot(PlayerLogic& hero, MonsterLogic& monster) {
    if (monster.EntityType == EntityType::BossEnemy || monster.EntityType == EntityType::EliteEnemy)
        return;
    const PlayerData& data = *hero.m_PlayerData;
    const int draw = Random::Engine().Range(0, 100);
    // The weakening of the bullets lowers the chance too. A rate of 10 with a factor of 0.7 gives
    // 7, so the draws 0 to 7 kill, which is 8 in 100.
    if (RoundHalfEven(data.BulletDamageFix * static_cast<float>(data.HeadShotRate)) < draw)
        return;
    GameEntry::Event().Fire(OnHpChangeEvent{monster.m_MonsterData, "HeadShot", HpChange::Headshot, kRed});
    monster.Kill();
}

void PassiveSkillManager::LittleCrit(PlayerLogic& hero, MonsterLogic& monster) {
    // Draws 0 to 50 succeed, 51 in 100.
    Crit(*hero.m_PlayerData, monster, 50, hero.m_PlayerData->LitCritPre);
}

void PassiveSkillManager::BigCrit(PlayerLogic& hero, MonsterLogic& monster) {
    // Draws 0 to 15 succeed, 16 in 100.
    Crit(*hero.m_PlayerData, monster, 15, hero.m_PlayerData->LargeCritPre);
}

void PassiveSkillManager::Suck(PlayerLogic& hero) {
    PlayerData& data = *hero.m_PlayerData;
    // The total is taken and cleared before any check, so damage is used up even when the draw
    // fails or the hero is at full HP, and does not build up for a later call.
    const std::int64_t total = std::exchange(data.TotalDamage, 0);
    if (hero.IsDead() || data.HpValue >= data.maxHpValue || Random::Engine().Range(0, 101) > 5)
        return;
    // The division is done in floating point because whole numbers would give 0 for any HP below
    // the maximum. At a fifth of the maximum or less, the event carries the whole total and the
    // normal healing is skipped.
    if (data.bExtraSuck && static_cast<float>(data.HpValue) / static_cast<float>(data.maxHpValue) <= 0.2f) {
        GameEntry::Event().Fire(OnExtraSuckEvent{total});
        return;
    }
    // Three tenths of the damage come back: 500 dealt asks for 150. The text shows what Heal
    // returns, not what was asked for.
    const std::int64_t gained = data.Heal(RoundHalfEven(static_cast<float>(total) * 0.3f));
    hero.AnnounceHp("+" + GoldUtility::SwitchGoldUnit(gained), HpChange::Recover, kGreen);
}

} // namespace Kavren
