/*
 * Turns a monster's numeric type into a matching behaviour and weapon. The type id picks a
 * function from a fixed map, that function creates both objects on the monster, and the new weapon
 * is then initialised against it. The monster's data has to be set beforehand, since both the
 * lookup and the weapon's setup read it.
 */
#include "monsters/monster_kinds.h"

#include "monsters/ai/bosses.h"
#include "monsters/ai/melee_families.h"
#include "monsters/ai/ranged_families.h"
#include "monsters/monster_logic.h"
#include "monsters/weapons/boss_weapons.h"
#include "monsters/weapons/regular_weapons.h"
#include "platform/core/errors.h"

#include <fmt/core.h>

#include <map>

namespace Kavren {

namespace {

template <class Behaviour, class Weapon>
void Arm(MonsterLogic& monster) {
    // Assigning replaces, and so destroys, whatever the monster held before.
    monster.m_AI = std::make_unique<Behaviour>();
    monster.m_Weapon = std::make_unique<Weapon>();
}

} // namespace

void MonsterKinds::Equip(MonsterLogic& monster) {
    // Built once, on the first call. Each entry is the template above filled in with its own two
    // classes.
    static const std::map<int, void (*)(MonsterLogic&)> kinds{
        {3001, Arm<AI3001, Weapon3001>}, {3002, Arm<AI3002, Weapon3002>}, {3003, Arm<AI3003, Weapon3003>},
        {3004, Arm<AI3004, Weapon3004>}, {3005, Arm<AI3005, Weapon3005>}, {3006, Arm<AI3006, Weapon3006>},
        {3012, Arm<AI3012, Weapon3012>}, {3013, Arm<AI3013, Weapon3013>}, {4001, Arm<AI4001, Weapon4001>},
        {4002, Arm<AI4002, Weapon4002>}, {4003, Arm<AI4003, Weapon4003>}, {4004, Arm<AI4004, Weapon4004>},
        {4005, Arm<AI4005, Weapon4005>}, {4006, Arm<AI4006, Weapon4006>}, {4007, Arm<AI4007, Weapon4007>},
        {4008, Arm<AI4008, Weapon4008>}, {4009, Arm<AI4009, Weapon4009>}, {4010, Arm<AI4010, Weapon4010>},
        {4011, Arm<AI4011, Weapon4011>}, {4012, Arm<AI4012, Weapon4012>}, {4013, Arm<AI4013, Weapon4013>},
        {4014, Arm<AI4014, Weapon4014>}, {4015, Arm<AI4015, Weapon4015>}, {4016, Arm<AI4016, Weapon4016>},
        {4017, Arm<AI4017, Weapon4017>}, {4018, Arm<AI4018, Weapon4018>}, {4019, Arm<AI4019, Weapon4019>},
        {5001, Arm<AI5001, Weapon5001>}, {5002, Arm<AI5002, Weapon5002>}, {5003, Arm<AI5003, Weapon5003>},
        {5004, Arm<AI5004, Weapon5004>},
    };

    const int type = monster.m_MonsterData->m_TypeId;
    const auto found = kinds.find(type);
    // Checked before either member is touched, so an unlisted type such as 3007 leaves the monster
    // unchanged.
    if (found == kinds.end())
        throw AssetError("the Monster table", fmt::format("type {} has no behaviour", type));
    found->second(monster);
    monster.m_Weapon->OnInit(monster);
}

} // namespace Kavren
