/*
 * Plays out the blows, shots and ground markers of the monster weapons. A warned weapon stores its
 * aim in one call, and both the marker and the later shot read it, so the aim has to be saved
 * first.
 */
#include "monsters/weapons/regular_weapons.h"

#include "battle/entity/entity_extension.h"
#include "monsters/monster_logic.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {

void MeleeWeapon::Attack(ActorEntity& target) {
    SoundExtension::PlaySound(_weaponData->BulletHitSoundId);
    EntityExtension::ShowEffect(_weaponData->BulletHitId, 1, target.Position() + kUp * m_EffectHeight);
    ReleaseAttackSkill({});
}

void WarnedWeapon::CreateWarnning() {
    ShowLineMarker(_Self->Position(), q, m_MarkerTime);
}

void WarnedWeapon::Attack() {
    if (MonsterSkillBase* skill = NextSkill())
        skill->ReleaseSkill(bulletpoint->Position(), q);
}

void Weapon4017::OnUnInit() {
    // The handle reads empty once the effect is gone, so a marker that has already ended is left
    // alone.
    if (m_CurrentBEffect)
        m_CurrentBEffect->Hide();
}

void Weapon4017::CreateCircleWarnning() {
    m_CurrentBEffect = EntityExtension::ShowSpecialEffect<Bullet4017Effect>(
        std::make_shared<EntityData>(kCircleMarker, playerUnitPos));
}

void Weapon4019::CreateLineWarnning() {
    for (const float degrees : {-kLineAngle, 0.f, kLineAngle})
        ShowLineMarker(bulletpoint->Position(), FanRotation(degrees), 1.5f);
}

} // namespace Kavren
