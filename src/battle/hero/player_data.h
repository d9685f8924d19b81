#pragma once

#include "battle/entity/entity_data.h"
#include "battle/weapon/weapon_data.h"
#include "shell/profile/records.h"

namespace Kavren {

/// The hero's numbers for one run. Skills, monsters and game modes read and write them directly. The fields,
/// in this order, are part of the saved run.
struct PlayerData : EntityData {
    static constexpr int kTypeId = 10000;
    static constexpr int kDefaultWeapon = 10000;
    /// Before training and equipment.
    static constexpr int kBaseAttack = 100;
    static constexpr int kBaseHp = 400;

    using EntityData::EntityData;

    void Serialize(Archive& archive);

    /// The attack with every temporary bonus.
    std::int64_t TotalAttack() const {
        return AttackValue + TempTryGunAtkValue + AngerExtraAtkValue + FightMasterExtraAtkValue +
               FullPowerExtraAtkValue;
    }
    /// Adds HP up to the maximum and tells how much that was; nothing for a dead hero.
    std::int64_t Heal(std::int64_t amount);

    /// The resistance at which a blow is halved. Returns diminish, so no resistance makes the hero immune:
    /// the best helmet at its top level, 212, takes a third off.
    static constexpr float kResistanceForHalf = 420;
    /// What is left of a blow of `damage` against `resistance`: damage × K / (K + resistance), rounded, and
    /// at least 1 of a blow of 1 or more.
    static std::int64_t Resist(std::int64_t damage, std::int64_t resistance);
    /// The percentage that `resistance` takes off a blow.
    static float ResistedPercent(std::int64_t resistance);

    /// The rolled skills of the worn helmet, armor and weapon.
    std::vector<EquipmentSkillData> EquipSkills;
    /// A level-up came while the hero was dead; its choice waits for the revival.
    bool WaitToShowSkillSelectForm = false;
    std::shared_ptr<WeaponData> m_WeaponData;
    /// What the current hit has dealt so far, for lifesteal.
    std::int64_t TotalDamage = 0;
    /// Multiplies every bullet hit and the chance of a knock-back.
    float BulletDamageFix = 0;
    std::int64_t HpValue = 0;
    std::int64_t maxHpValue = 0;
    /// HP and attack at the start of the run, the bases of percentage bonuses.
    std::int64_t BaseHpValue = 0;
    std::int64_t BaseAttackValue = 0;
    std::int64_t AttackValue = 0;
    /// The extra attack of a trial gun from the quiz.
    std::int64_t TempTryGunAtkValue = 0;
    /// The worn equipment's damage resistance; see `Resist`.
    std::int64_t DamageResistance = 0;
    /// A hit misses when a draw from 1 to 101 is below it.
    std::int64_t DodgeRate = 0;
    /// Hundredths of a unit a second.
    int MoveSpeed = 400;
    int Exp = 0;
    int NextExpNeeded = 100;
    int Level = 0;
    /// Automatic revivals at full HP.
    int RebornCount = 0;
    /// The hero's own gun, also while it tries another.
    int WeaponId = 0;
    int SkinID = 0;
    bool TryNewGun = false;
    /// The room in which the trial gun was taken.
    int TryNewGunLevel = 0;
    /// The hero turns but cannot move.
    bool bFrozen = false;

    // The switches and whole percentages of the learned and worn skills.
    bool bShield = false;
    std::int64_t ShieldUpPre = 0;
    std::int64_t ShieldMaxHpValue = 0;
    std::int64_t ShieldHpValue = 0;
    bool bAnger = false;
    std::int64_t AngerExtraAtkValue = 0;
    /// One revival at half HP.
    bool bEssential = false;
    /// One lethal hit leaves the hero at 1 HP.
    bool bExtraEssential = false;
    /// Lifesteal.
    bool bSuck = false;
    bool bExtraSuck = false;
    bool SecondHurt = false;
    std::int64_t SecondHurtPre = 0;
    bool bLit_Crit = false;
    std::int64_t LitCritPre = 0;
    bool bLarge_Crit = false;
    std::int64_t LargeCritPre = 0;
    bool bHeadShot = false;
    std::int64_t HeadShotRate = 0;
    bool bDotHurt = false;
    std::int64_t DotHurtPre = 0;
    /// Extra gold at the results.
    bool bSnitch = false;
    bool bFullPower = false;
    std::int64_t FullPowerExtraAtkValue = 0;
    bool bFightMaster = false;
    std::int64_t FightMasterExtraAtkValue = 0;
    bool bStorage = false;
    bool bInvincible = false;
    /// The fraction of attack that unanswered shots have built up.
    float CccumulatePre = 0;
};

} // namespace Kavren
