/*
 * Implements what worn items do in battle. InitSkill stores the hero and calls Begin, where a
 * family subscribes to events or, for the on-hit ones, adds an action to the hero's list. After
 * that a family acts from its event handler, from UpdateSkill each tick, or from OnHit for a
 * bullet hit. Volley counters are raised by events but spent in UpdateSkill. The effects go
 * straight into the hero's shared PlayerData, so skills that write the same field affect each
 * other.
 */
#include "battle/skills/equipment/equipment_families.h"

#include "battle/skills/buffs.h"
#include "battle/skills/skill_invincible.h"
#include "monsters/monster_logic.h"
#include "platform/core/random.h"
#include "shell/game_entry.h"
#include "shell/utility/gold_utility.h"

#include <algorithm>
#include <typeinfo>

namespace Kavren {

namespace {

constexpr Rgba kBlue{0, 0, 1, 1};
constexpr float kLowHpShare = 0.3f;
constexpr float kLifestealShare = 0.3f;

/// The threshold itself succeeds too: 40 is 41 draws in 100.
bool Chance(int threshold) {
    return Random::Engine().Range(0, 100) <= threshold;
}

/// A further hit for a multiple of the attack alone, without the bullet's factor or any temporary bonus.
void StrikeAgain(const PlayerData& hero, MonsterLogic& monster, float multiple) {
    const std::int64_t damage = RoundHalfEven(static_cast<float>(hero.AttackValue) * multiple);
    monster.TakeDamage(damage, "-" + GoldUtility::SwitchGoldUnit(damage), kRed);
}

} // namespace

void EquipSkillBase::InitSkill(PlayerLogic& hero) {
    // This has to be set before Begin, whose overrides already use the hero.
    m_PlayerLogic = &hero;
    Begin();
}

void EquipSkillBase::Heal(float amount) const {
    // A dead hero is skipped, so a heal that arrives late cannot raise its HP again.
    if (!m_PlayerLogic->IsDead())
        m_PlayerLogic->AnnounceHp("+" + std::to_string(Hero().Heal(RoundHalfEven(amount))), HpChange::Recover,
                                  kGreen);
}

std::int64_t GrowthSkill::TakeStep(std::int64_t baseStat) {
    // The last step is only what is left: a limit of 2.5 is granted as 1, 1 and 0.5.
    const float step = std::min(1.f, m_Limit - m_Granted);
    m_Granted += step;
    // A small base can round to nothing and still use up the step: one percent of 40 is 0.4, which
    // gives 0.
    return RoundHalfEven(step * 0.01f * static_cast<float>(baseStat));
}

void GrowthSkill::Announce(std::int64_t gain) const {
    m_PlayerLogic->AnnounceHp(std::to_string(gain), HpChange::Recover, kBlue);
}

void KillGrowth::Begin() {
    GameEntry::Event().Subscribe(this, &KillGrowth::KillMonsterActorSuccess);
}

void KillGrowth::KillMonsterActorSuccess(const OnKillActorEvent&) {
    if (IsCapped())
        return;
    const std::int64_t gain = TakeStep(Hero().BaseHpValue);
    // The maximum rises first, so that a hero at full HP has room for the heal.
    Hero().maxHpValue += gain;
    Hero().Heal(gain);
    if (gain != 0 || m_ShowsZeroGain)
        Announce(gain);
}

void CritGrowth::Begin() {
    GameEntry::Event().Subscribe(this, &CritGrowth::OnCritActorSuccess);
}

void CritGrowth::OnCritActorSuccess(const OnCritActorEvent&) {
    if (IsCapped())
        return;
    // The step is taken from the base and not from the current attack, so gains do not compound: a
    // base of 500 gives 5 each time.
    const std::int64_t gain = TakeStep(Hero().BaseAttackValue);
    Hero().AttackValue += gain;
    Announce(gain);
}

void VolleyHeal::Begin() {
    GameEntry::Event().Subscribe<UpdateShootTimeEvent>(this, [this](const auto&) { ++curShootTimes; });
}

void VolleyHeal::UpdateSkill() {
    // Returning here at full HP leaves the count standing. However high it has grown, it buys one
    // roll: after 12 volleys the first tick below full HP rolls once and starts again from 0.
    if (curShootTimes < NormalAtkTriggerTimes || Hero().HpValue >= Hero().maxHpValue)
        return;
    // Reset before the roll, so a failed roll spends the volleys too.
    curShootTimes = 0;
    if (Chance(SuckRate))
        Heal(static_cast<float>(Hero().maxHpValue) * SuckHpPrecent * 0.01f);
}

void ChargedCrit::Begin() {
    GameEntry::Event().Subscribe<UpdateShootTimeEvent>(this,
                                                       [this](const auto&) { ++NormalAtkTriggerTimes; });
}

void ChargedCrit::UpdateSkill() {
    // The count passes 6 at the seventh volley.
    if (NormalAtkTriggerTimes > 6) {
        NormalAtkTriggerTimes = 0;
        GameEntry::Event().Fire(OnTriggerForCritAttackEvent{OnTriggerForCritAttackEvent::Sender::ChargedCrit,
                                                            CritMultip, CritRate});
    }
}

void ChargedCrit::Strike(PlayerLogic& hero, MonsterLogic& monster) {
    const ChargedCrit* skill = nullptr;
    for (const auto& worn : hero.m_PlayerSkillController.EquipmentSkills) {
        // The cast finds any class derived from ChargedCrit, and the search stops at the first,
        // whose multiple is used below.
        if ((skill = dynamic_cast<const ChargedCrit*>(worn.get())))
            break;
    }
    if (!skill || !Chance(static_cast<int>(CritRate)))
        return;
    // Fired only once the roll has succeeded, so a hit that fails the roll leaves the charge
    // alone.
    GameEntry::Event().Fire(OnTriggerForCritAttackEvent{OnTriggerForCritAttackEvent::Sender::Strike});
    StrikeAgain(*hero.m_PlayerData, monster, skill->CritMultip);
}

void OnHitSkill::Begin() {
    const OnHitSkill* first = this;
    for (const auto& worn : m_PlayerLogic->m_PlayerSkillController.EquipmentSkills) {
        const IEquipSkill& earlier = *worn;
        // The exact classes are compared, so two skills of one family with different ids each keep
        // their own value. If no match is found, the skill uses itself.
        if (typeid(earlier) == typeid(*this)) {
            first = static_cast<const OnHitSkill*>(&earlier);
            break;
        }
    }
    // The action holds a plain pointer, so the worn skill must live as long as this list can be
    // run. A duplicate adds an action of its own, which calls OnHit on the first skill.
    m_PlayerLogic->EquipmentSkillActionList.emplace_back(
        [first](PlayerLogic&, MonsterLogic& monster) { first->OnHit(monster); });
}

void CritStrike::OnHit(MonsterLogic& monster) const {
    if (Chance(CritRate))
        StrikeAgain(Hero(), monster, CritMultip);
}

void Burn::OnHit(MonsterLogic& monster) const {
    // An attack of 220 at 15 percent gives 33 a tick. The buff keeps this figure, so a later
    // change of the attack does not alter a burn already running.
    const std::int64_t damage =
        RoundHalfEven(static_cast<float>(Hero().AttackValue * BuffHurtPrecent) * 0.01f);
    monster.AddBuff(std::make_shared<BurnBuff>(monster, m_BuffId, static_cast<float>(damage)));
}

void Weaken::OnHit(MonsterLogic& monster) const {
    // The hit that adds the buff fires no event, so the buff counts only the hits after it.
    if (monster.HasBuff(EquipmentSkillBuff8104::kId))
        GameEntry::Event().Fire(OnAttackActorEvent{monster.Id()});
    else
        monster.AddBuff(std::make_shared<EquipmentSkillBuff8104>(monster, UpperReduceAtkPre));
}

void LowHpDodge::UpdateSkill() {
    PlayerData& hero = Hero();
    // The limit is included: 30 of 100 HP counts as low, 31 does not.
    const bool isLow = static_cast<float>(hero.HpValue) / static_cast<float>(hero.maxHpValue) <= kLowHpShare;
    hero.DodgeRate = isLow ? Truncate(DodgeRate) : 0;
}

void ExtraLifesteal::Begin() {
    Hero().bExtraSuck = true;
    GameEntry::Event().Subscribe(this, &ExtraLifesteal::OnExtraSuck);
}

void ExtraLifesteal::OnExtraSuck(const OnExtraSuckEvent& event) {
    // The rolled percentage comes on top of the fixed share: 10 percent on 200 damage asks for a
    // heal of 80.
    Heal((ExtraSuckHpPrecent * 0.01f + kLifestealShare) * static_cast<float>(event.TotalDamage));
}

void LastStand::Begin() {
    Hero().bExtraEssential = true;
    GameEntry::Event().Subscribe(this, &LastStand::OnExtraEssntial);
}

void LastStand::OnExtraEssntial(const OnExtraEssentialEvent&) {
    Hero().HpValue = 1;
    // The handler does not check the flag itself, so acting only once depends on the sender
    // heeding it.
    Hero().bExtraEssential = false;
    // Announced after HpValue is set, so that listeners read 1 and not the lethal value.
    m_PlayerLogic->AnnounceHp("", HpChange::Recover, kGreen);
    SkillInvincible::Grant(*m_PlayerLogic);
}

} // namespace Kavren
