#pragma once

#include "battle/hero/player_logic.h"
#include "battle/skills/equipment/equip_skill.h"

// The ten ways in which a worn item's skill can act. Each is made from the value that was rolled for the
// item. Their progress is not saved: a continued run keeps what was gained and starts them afresh.
namespace Kavren {

/// What the families share: the hero, and healing it.
class EquipSkillBase : public IEquipSkill {
public:
    void InitSkill(PlayerLogic& hero) final;

protected:
    virtual void Begin() {}
    PlayerData& Hero() const { return *m_PlayerLogic->m_PlayerData; }
    /// Shows the HP that the hero really regains.
    void Heal(float amount) const;

    PlayerLogic* m_PlayerLogic = nullptr;
};

/// Grants a stat one percent of its base at a time, up to the rolled percentage.
class GrowthSkill : public EquipSkillBase {
public:
    explicit GrowthSkill(float limit) : m_Limit(limit) {}

protected:
    bool IsCapped() const { return m_Granted >= m_Limit; }
    /// Uses up one step, and tells what it is worth.
    std::int64_t TakeStep(std::int64_t baseStat);
    void Announce(std::int64_t gain) const;

private:
    float m_Limit;
    float m_Granted = 0;
};

/// Each kill raises the HP and its maximum.
class KillGrowth : public GrowthSkill {
public:
    explicit KillGrowth(float limit, bool showsZeroGain = true)
        : GrowthSkill(limit), m_ShowsZeroGain(showsZeroGain) {}

private:
    void Begin() override;
    void KillMonsterActorSuccess(const OnKillActorEvent&);

    bool m_ShowsZeroGain;
};

/// Each critical hit of a learned skill raises the attack.
class CritGrowth : public GrowthSkill {
public:
    using GrowthSkill::GrowthSkill;

private:
    void Begin() override;
    void OnCritActorSuccess(const OnCritActorEvent&);
};

/// After five volleys, a chance to heal a percentage of the maximum HP. At full HP the chance is saved up.
class VolleyHeal : public EquipSkillBase {
public:
    explicit VolleyHeal(float percent, int rate = 40) : SuckHpPrecent(percent), SuckRate(rate) {}

    void UpdateSkill() override;

private:
    static constexpr int NormalAtkTriggerTimes = 5;

    void Begin() override;

    float SuckHpPrecent;
    int SuckRate;
    int curShootTimes = 0;
};

/// Every seventh volley charges a blow: the hero adds `Strike` to its bullet hits, and each hit then has a
/// small chance of a further hit for a multiple of the attack, which uses up the charge.
class ChargedCrit : public EquipSkillBase {
public:
    explicit ChargedCrit(float multiple) : CritMultip(multiple) {}

    void UpdateSkill() override;
    /// A charged hit, with the numbers of the hero's first charged-crit skill.
    static void Strike(PlayerLogic& hero, MonsterLogic& monster);

private:
    static constexpr float CritRate = 10;

    void Begin() override;

    float CritMultip;
    int NormalAtkTriggerTimes = 0;
};

/// Acts on every bullet hit, after the learned skills. A second one of the same class acts too, but with the
/// value of the first.
class OnHitSkill : public EquipSkillBase {
    void Begin() final;
    virtual void OnHit(MonsterLogic& monster) const = 0;
};

/// A chance of a further hit, for a multiple of the attack.
class CritStrike : public OnHitSkill {
public:
    explicit CritStrike(float multiple) : CritMultip(multiple) {}

private:
    static constexpr int CritRate = 40;

    void OnHit(MonsterLogic& monster) const override;

    float CritMultip;
};

/// Sets the monster burning, for a whole percentage of the attack a tick.
class Burn : public OnHitSkill {
protected:
    Burn(float percent, int buffId) : BuffHurtPrecent(RoundHalfEven(percent)), m_BuffId(buffId) {}

private:
    void OnHit(MonsterLogic& monster) const override;

    std::int64_t BuffHurtPrecent;
    int m_BuffId;
};

/// Puts the weaken buff on the monster, and tells it of each further hit.
class Weaken : public OnHitSkill {
public:
    explicit Weaken(float limit) : UpperReduceAtkPre(limit) {}

private:
    void OnHit(MonsterLogic& monster) const override;

    float UpperReduceAtkPre;
};

/// Sets the hero's dodge while its HP is low, and to nothing otherwise, whatever a learned skill gave it.
class LowHpDodge : public EquipSkillBase {
public:
    explicit LowHpDodge(float rate) : DodgeRate(rate) {}

    void UpdateSkill() override;

private:
    float DodgeRate;
};

/// Takes over the healing of the lifesteal skill while the hero's HP is very low, and heals more.
class ExtraLifesteal : public EquipSkillBase {
public:
    explicit ExtraLifesteal(float percent) : ExtraSuckHpPrecent(percent) {}

private:
    void Begin() override;
    void OnExtraSuck(const OnExtraSuckEvent& event);

    float ExtraSuckHpPrecent;
};

/// Once, a monster's lethal attack leaves the hero at 1 HP and invincible for a moment.
class LastStand : public EquipSkillBase {
public:
    explicit LastStand(float /*unused*/) {}

private:
    void Begin() override;
    void OnExtraEssntial(const OnExtraEssentialEvent&);
};

} // namespace Kavren
