#pragma once

#include <cstdint>
#include <memory>

namespace Kavren {

class Archive;

/// The numbers of one row of the Weapon table, with the bullet counts and bounce flags that the hero's skills
/// raise. The fields, in this order, are part of the saved run.
struct WeaponData {
    /// No skill raises a count beyond this.
    static constexpr int kMostBullets = 3;

    WeaponData() = default;
    /// Throws `AssetError` for an id without a row.
    explicit WeaponData(int dataId);
    /// Another gun with the upgrades of `predata`, less its pending double volley.
    static std::shared_ptr<WeaponData> SaveTempWeaponData(int newid, const WeaponData& predata);

    void Serialize(Archive& archive);

    int WeaponID = 0;
    int ModelId = 0;
    float AttackInterval = 0;
    int BulletSoundId = 0;
    std::int64_t Damage = 0;
    bool ReboundEnable = false;
    bool PenetrateEnable = false;
    bool InteractEnable = false;
    int maxReboundCount = 0;
    int maxInteractCount = 0;
    int BulletId = 0;
    /// The muzzle's effect.
    int BulletShellId = 0;
    int BulletHitId = 0;
    int BulletHitSoundId = 0;
    float BulletSpeed = 0;
    int FrontBulletCount = 1;
    int BevelBulletCount = 0;
    int BackBulletCount = 0;
    int HorizontalBulletCount = 0;
    /// The next volley is fired twice.
    bool ContinuousEjectable = false;
    /// The hero's muzzle is at (X, Y, 0), and its bullets start Z from there.
    float X = 0;
    float Y = 0;
    float Z = 0;
};

} // namespace Kavren
