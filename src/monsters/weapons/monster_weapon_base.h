#pragma once

#include "battle/weapon/weapon_data.h"
#include "platform/core/handle.h"

namespace Kavren {

/// How a monster hurts the hero. Its behaviour calls the weapon at the right moment of each clip.
class MonsterWeaponBase : public Object {
public:
    std::shared_ptr<WeaponData> _weaponData;
};

} // namespace Kavren
