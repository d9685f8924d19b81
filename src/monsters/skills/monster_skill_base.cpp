/*
 * Gives attack skills their shared tools, which take bullets and sounds from the weapon of the
 * monster they are bound to. InitSkill has to run first, since the other methods use its stored
 * pointers without a test.
 */
#include "monsters/skills/monster_skill_base.h"

#include "battle/weapon/bullet_data.h"
#include "monsters/bullets/bullet_entity_factory.h"
#include "monsters/monster_logic.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {

void MonsterSkillBase::InitSkill(MonsterLogic& self) {
    m_Self = &self;
    AttackPoint = self.bombPoint;
}

void MonsterSkillBase::CreateBullet(Vec3 pos, Quat q, const Aim& aim) {
    // Looked up at each shot, so damage scaled after InitSkill still counts.
    const WeaponData& weapon = *m_Self->m_Weapon->_weaponData;
    BulletEntityFactory::Fire(m_Self->m_MonsterData->m_TypeId,
                              BulletData::GetBulletData(weapon.BulletId, weapon, pos, q, m_Self->Id()), aim);
}

void MonsterSkillBase::FireAt(float degrees, const Aim& aim) {
    CreateBullet(AttackPoint->Position(), m_Self->m_Weapon->FanRotation(degrees), aim);
}

void MonsterSkillBase::PlaySound() const {
    SoundExtension::PlaySound(m_Self->m_Weapon->_weaponData->BulletHitSoundId);
}

} // namespace Kavren
