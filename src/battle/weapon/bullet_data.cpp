/*
 * Builds a bullet's data from the weapon that fires it, copying the weapon's settings once at
 * launch.
 */
#include "battle/weapon/bullet_data.h"

#include "battle/weapon/weapon_data.h"

namespace Kavren {

std::shared_ptr<BulletData> BulletData::GetBulletData(int typeId, const WeaponData& weapon, Vec3 pos,
                                                      Quat rotation, int ownerid) {
    auto bullet = std::make_shared<BulletData>(typeId, pos, rotation);
    bullet->OwnerId = ownerid;
    bullet->AttackValue = static_cast<float>(weapon.Damage);
    bullet->Speed = weapon.BulletSpeed;
    bullet->ReboundEnable = weapon.ReboundEnable;
    bullet->PenetrateEnable = weapon.PenetrateEnable;
    bullet->InteractEnable = weapon.InteractEnable;
    // The limit is copied but reboundCount is not set, so a new bullet starts with all its bounces
    // unspent.
    bullet->maxReboundCount = weapon.maxReboundCount;
    bullet->maxInteractCount = weapon.maxInteractCount;
    bullet->BulletHitId = weapon.BulletHitId;
    bullet->BulletHitSoundId = weapon.BulletHitSoundId;
    return bullet;
}

} // namespace Kavren
