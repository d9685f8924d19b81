/*
 * Does the arithmetic of healing and resistance and hands the hero's fields to an archive. Heal
 * changes HpValue itself, while Resist and ResistedPercent work on their arguments alone. Those
 * two share one formula, so the percentage agrees with what a blow loses, apart from rounding and
 * the minimum of 1.
 */
#include "battle/hero/player_data.h"

#include "platform/core/math.h"

#include <algorithm>

namespace Kavren {

std::int64_t PlayerData::Heal(std::int64_t amount) {
    // With 380 of 400 HP, an amount of 160 gives 20. At 0 HP or less nothing is added, so healing
    // cannot stand in for a revival.
    const std::int64_t gained = HpValue > 0 ? std::min(amount, maxHpValue - HpValue) : 0;
    HpValue += gained;
    return gained;
}

namespace {
/// The share of a blow that gets through; a negative resistance, from a damaged save, counts as none.
float ShareTaken(std::int64_t resistance) {
    // At 420 the share is 420 / 840, a half; at 0 it is 1. The clamp also keeps the divisor from
    // reaching 0, as it would at -420.
    return PlayerData::kResistanceForHalf /
           (PlayerData::kResistanceForHalf + static_cast<float>(std::max<std::int64_t>(resistance, 0)));
}
} // namespace

std::int64_t PlayerData::Resist(std::int64_t damage, std::int64_t resistance) {
    // Returned unchanged, since the minimum of 1 below would turn a blow of 0 into damage.
    if (damage <= 0)
        return damage;
    // Resist(100, 212) is 100 × 0.6646, rounded to 66. Resist(1, 420) comes to 0.5, and the
    // minimum lets 1 through.
    return std::max<std::int64_t>(RoundHalfEven(static_cast<float>(damage) * ShareTaken(resistance)), 1);
}

float PlayerData::ResistedPercent(std::int64_t resistance) {
    return 100 * (1 - ShareTaken(resistance));
}

// A field without a line here is not handed to the archive, so a new one needs its own. Passing
// states such as bFrozen, bInvincible and the extra attack values go in beside the lasting ones.
void PlayerData::Serialize(Archive& archive) {
    EntityData::Serialize(archive);
    archive("EquipSkills", EquipSkills);
    archive("WaitToShowSkillSelectForm", WaitToShowSkillSelectForm);
    archive("m_WeaponData", m_WeaponData);
    archive("TotalDamage", TotalDamage);
    archive("BulletDamageFix", BulletDamageFix);
    archive("HpValue", HpValue);
    archive("maxHpValue", maxHpValue);
    archive("BaseHpValue", BaseHpValue);
    archive("BaseAttackValue", BaseAttackValue);
    archive("AttackValue", AttackValue);
    archive("TempTryGunAtkValue", TempTryGunAtkValue);
    archive("DamageResistance", DamageResistance);
    archive("DodgeRate", DodgeRate);
    archive("MoveSpeed", MoveSpeed);
    archive("Exp", Exp);
    archive("NextExpNeeded", NextExpNeeded);
    archive("Level", Level);
    archive("RebornCount", RebornCount);
    archive("WeaponId", WeaponId);
    archive("SkinID", SkinID);
    archive("TryNewGun", TryNewGun);
    archive("TryNewGunLevel", TryNewGunLevel);
    archive("bFrozen", bFrozen);
    archive("bShield", bShield);
    archive("ShieldUpPre", ShieldUpPre);
    archive("ShieldMaxHpValue", ShieldMaxHpValue);
    archive("ShieldHpValue", ShieldHpValue);
    archive("bAnger", bAnger);
    archive("AngerExtraAtkValue", AngerExtraAtkValue);
    archive("bEssential", bEssential);
    archive("bExtraEssential", bExtraEssential);
    archive("bSuck", bSuck);
    archive("bExtraSuck", bExtraSuck);
    archive("SecondHurt", SecondHurt);
    archive("SecondHurtPre", SecondHurtPre);
    archive("bLit_Crit", bLit_Crit);
    archive("LitCritPre", LitCritPre);
    archive("bLarge_Crit", bLarge_Crit);
    archive("LargeCritPre", LargeCritPre);
    archive("bHeadShot", bHeadShot);
    archive("HeadShotRate", HeadShotRate);
    archive("bDotHurt", bDotHurt);
    archive("DotHurtPre", DotHurtPre);
    archive("bSnitch", bSnitch);
    archive("bFullPower", bFullPower);
    archive("FullPowerExtraAtkValue", FullPowerExtraAtkValue);
    archive("bFightMaster", bFightMaster);
    archive("FightMasterExtraAtkValue", FightMasterExtraAtkValue);
    archive("bStorage", bStorage);
    archive("bInvincible", bInvincible);
    archive("CccumulatePre", CccumulatePre);
}

} // namespace Kavren
