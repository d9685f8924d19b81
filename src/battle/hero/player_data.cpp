#include "battle/hero/player_data.h"

#include <algorithm>

namespace Kavren {

std::int64_t PlayerData::Heal(std::int64_t amount) {
    const std::int64_t gained = HpValue > 0 ? std::min(amount, maxHpValue - HpValue) : 0;
    HpValue += gained;
    return gained;
}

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
