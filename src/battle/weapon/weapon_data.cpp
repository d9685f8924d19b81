/*
 * Fills a weapon's data from its table row and carries it through a weapon change and the archive.
 * The row gives the base numbers, while the bounce, penetration and bullet count settings start at
 * their defaults. A replacement gun takes its base numbers from its own row and those settings
 * from the old gun.
 */
#include "battle/weapon/weapon_data.h"

#include "platform/framework/record.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"

namespace Kavren {

WeaponData::WeaponData(int dataId) : WeaponID(dataId) {
    const DRWeapon& row = GameEntry::Table<DRWeapon>().Get(dataId);
    ModelId = row.ModelID;
    AttackInterval = row.AttackInterval;
    BulletSoundId = row.BulletSoundId;
    Damage = row.Damage;
    BulletId = row.BulletId;
    BulletShellId = row.BulletShellId;
    BulletHitId = row.BulletHitId;
    BulletHitSoundId = row.BulletSoundId;
    BulletSpeed = row.BulletSpeed;
    // The offsets are scaled to nine tenths, so an X of 0.5 in the row is kept as 0.45.
    X = row.X * 0.9f;
    Y = row.Y * 0.9f;
    Z = row.Z * 0.9f;
}

std::shared_ptr<WeaponData> WeaponData::SaveTempWeaponData(int newid, const WeaponData& predata) {
    // The constructor reads the new row; the lines below then replace the defaults with the old
    // gun's settings. A field that is not listed here keeps the new gun's value.
    auto gun = std::make_shared<WeaponData>(newid);
    gun->ReboundEnable = predata.ReboundEnable;
    gun->PenetrateEnable = predata.PenetrateEnable;
    gun->InteractEnable = predata.InteractEnable;
    gun->maxReboundCount = predata.maxReboundCount;
    gun->maxInteractCount = predata.maxInteractCount;
    gun->FrontBulletCount = predata.FrontBulletCount;
    gun->BevelBulletCount = predata.BevelBulletCount;
    gun->BackBulletCount = predata.BackBulletCount;
    gun->HorizontalBulletCount = predata.HorizontalBulletCount;
    return gun;
}

void WeaponData::Serialize(Archive& archive) {
    // The row's numbers are archived next to the gained settings. X, Y and Z go in already scaled,
    // so the 0.9 must not be applied to them again. A new field needs its own line here.
    archive("WeaponID", WeaponID);
    archive("ModelId", ModelId);
    archive("AttackInterval", AttackInterval);
    archive("BulletSoundId", BulletSoundId);
    archive("Damage", Damage);
    archive("ReboundEnable", ReboundEnable);
    archive("PenetrateEnable", PenetrateEnable);
    archive("InteractEnable", InteractEnable);
    archive("maxReboundCount", maxReboundCount);
    archive("maxInteractCount", maxInteractCount);
    archive("BulletId", BulletId);
    archive("BulletShellId", BulletShellId);
    archive("BulletHitId", BulletHitId);
    archive("BulletHitSoundId", BulletHitSoundId);
    archive("BulletSpeed", BulletSpeed);
    archive("FrontBulletCount", FrontBulletCount);
    archive("BevelBulletCount", BevelBulletCount);
    archive("BackBulletCount", BackBulletCount);
    archive("HorizontalBulletCount", HorizontalBulletCount);
    archive("ContinuousEjectable", ContinuousEjectable);
    archive("X", X);
    archive("Y", Y);
    archive("Z", Z);
}

} // namespace Kavren
