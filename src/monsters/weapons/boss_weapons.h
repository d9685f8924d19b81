#pragma once

#include "monsters/weapons/monster_weapon_base.h"

#include <initializer_list>

namespace Kavren {

/// A boss's weapon does not go through skills: each hook is one pattern of its own.
class BossWeapon : public MonsterWeaponBase {
protected:
    static constexpr float kMarkerTime = 1.2f;

    /// Null when the Entity table has no such row.
    template <class Bullet>
    Bullet* CreateBullet(int typeId, Vec3 position, Quat rotation = kIdentity) const;
    /// One bullet from the muzzle at each angle.
    template <class Bullet>
    void FireFan(int typeId, int soundId, std::initializer_list<float> angles) const;
    void MarkSpots(int markerId) const;

    /// Where the last warning said that the attack would fall.
    std::vector<Vec3> m_Spots;
};

/// Thorns.
class Weapon5001 final : public BossWeapon {
public:
    void SavePlayerUnitPosition() override;
    void CreateCircleWarnning() override { MarkSpots(kCircleMarker); }
    /// The fan.
    void Attack() override;
    /// The traps.
    void Attack2() override;
    /// The ring.
    void Attack3() override;
    /// The volleys.
    void Attack4() override;

private:
    void FireSeeds(std::initializer_list<float> angles) const;
};

/// The Titan.
class Weapon5002 final : public BossWeapon {
public:
    void SavePlayerUnitPosition() override;
    void CreateCircleWarnning() override;
    void CreateRectWarnning() override;
    void Attack(ActorEntity& target) override;
    /// The stones.
    void Attack1() override;
    /// The start of the dash.
    void Attack2() override;
    /// The look of the shock wave; its state settles the damage.
    void Attack3() override;
};

/// The Butcher.
class Weapon5003 final : public BossWeapon {
public:
    void SavePlayerUnitPosition() override { q = RotationToHero(); }
    void CreateWarnning() override;
    void Attack(ActorEntity& target) override;
    /// The hook.
    void Attack2() override;
    /// Three cleavers.
    void Attack3() override;
    /// A burst of cleavers.
    void Attack4() override;
    /// A ring of cleavers.
    void Attack5() override;

private:
    Quat q = kIdentity;
};

/// The Queen.
class Weapon5004 final : public BossWeapon {
public:
    void SavePlayerUnitPosition() override;
    void CreateCircleWarnning() override { MarkSpots(kCircleMarker); }
    /// The summons.
    void Attack() override;
    /// The missiles.
    void Attack1() override;
};

} // namespace Kavren
