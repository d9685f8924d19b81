/*
 * Applies one-off changes to the hero's PlayerData and the gun's WeaponData when a skill is
 * chosen. Percentage gains are worked out from the base stats and added to the current ones, while
 * the flags only switch on behaviour that is carried out elsewhere, as bSuck does for the
 * lifesteal in PassiveSkillManager.
 */
#include "battle/skills/learned/stat_skills.h"

#include "battle/hero/player_logic.h"

#include <algorithm>

namespace Kavren {

namespace {

constexpr int kMostBounces = 2;

// Rounds to a whole number: 8 percent of 120 is 9.6, which gives 10.
std::int64_t PercentOf(std::int64_t percent, std::int64_t stat) {
    return RoundHalfEven(static_cast<float>(percent) * 0.01f * static_cast<float>(stat));
}

void AddOne(int& count, int most = WeaponData::kMostBullets) {
    if (count < most)
        ++count;
}

} // namespace

void Skill1::Raise(std::int64_t percent, bool) {
    const std::int64_t gain = PercentOf(percent, Hero().BaseAttackValue);
    Hero().AttackValue += gain;
    m_PlayerLogic->AnnounceHp("Atk +" + std::to_string(gain), HpChange::Recover, kGreen);
}

void Skill3::Raise(std::int64_t percent, bool isUpgrade) {
    const std::int64_t gain = PercentOf(percent, Hero().BaseHpValue);
    // The maximum rises first, so even a hero at full HP has room for the whole gain when Heal
    // runs.
    Hero().maxHpValue += gain;
    Hero().Heal(gain);
    m_PlayerLogic->ShowHealEffect();
    m_PlayerLogic->AnnounceHp((isUpgrade ? "+" : "") + std::to_string(gain), HpChange::Recover, kGreen);
}

void Skill4::SetUpSkill(bool) {
    Hero().bSuck = true;
}

void Skill7::SetUpSkill(bool) {
    WeaponData& gun = *Hero().m_WeaponData;
    AddOne(gun.BackBulletCount);
    AddOne(gun.HorizontalBulletCount);
}

void Skill11::SetUpSkill(bool) {
    WeaponData& gun = *Hero().m_WeaponData;
    AddOne(gun.FrontBulletCount);
    AddOne(gun.BevelBulletCount);
    // The factor multiplies with each use, so two leave 0.49. It weakens the hits in
    // PassiveSkillManager, but not those of WorldSkill, which does not read it.
    Hero().BulletDamageFix *= 0.7f;
}

void Skill15::SetUpSkill(bool) {
    WeaponData& gun = *Hero().m_WeaponData;
    gun.ReboundEnable = gun.PenetrateEnable = gun.InteractEnable = true;
    AddOne(gun.maxInteractCount, kMostBounces);
    AddOne(gun.maxReboundCount, kMostBounces);
}

// ResumeSkill publishes the percentage before it calls Begin, so ShieldUpPre is already current
// when the shield is requested.
void Skill17::Begin() {
    Hero().bShield = true;
    m_PlayerLogic->GetShield();
}

void Skill17::PublishValue() {
    Hero().ShieldUpPre = CurValue;
}

void Skill18::SetUpSkill(bool) {
    Hero().bSnitch = true;
}

void TradeOffSkill::SetUpSkill(bool) {
    PlayerData& hero = Hero();
    // The loss is taken from the current maximum, not the base: 1000 falls to 700, and a second
    // trade to 490. HP above the new maximum is cut down to it; lower HP is left alone.
    const std::int64_t loss = RoundHalfEven(static_cast<float>(hero.maxHpValue) * 0.3f);
    hero.maxHpValue -= loss;
    hero.HpValue = std::min(hero.HpValue, hero.maxHpValue);
    hero.AttackValue += RoundHalfEven(static_cast<float>(hero.BaseAttackValue) * m_AttackShare);
    hero.DodgeRate += m_Dodge;
    m_PlayerLogic->AnnounceHp("max Hp -" + std::to_string(loss), HpChange::Hurt, kRed);
}

void Skill30::SetUpSkill(bool) {
    Hero().bEssential = true;
}

void Skill31::SetUpSkill(bool) {
    ++Hero().RebornCount;
}

} // namespace Kavren
