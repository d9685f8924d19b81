#pragma once

#include "battle/weapon/weapon_data.h"
#include "platform/scene/node.h"

namespace Kavren {

class PlayerLogic;

/// The hero's gun. It turns one shot into a volley laid out around the muzzle: forward, slanted, backward and
/// sideways. The bullets carry no damage; the hit pipeline takes that from the hero's numbers.
class Weapon final : public Object {
public:
    Weapon(std::shared_ptr<WeaponData> data, PlayerLogic& self, Node& muzzle);

    void SetWeaponData(std::shared_ptr<WeaponData> data);
    void Attack();

    std::shared_ptr<WeaponData> _weaponData;

private:
    void FireVolley();
    void CreateBullet_Foward();
    void CreateBullet_Bevel();
    void CreateBullet_Back();
    void CreateBullet_Horizontal();
    void CreateBullet_Interval(Vec3 position, Vec3 direction);

    PlayerLogic& m_Self;
    Node& bulletpoint;
};

} // namespace Kavren
