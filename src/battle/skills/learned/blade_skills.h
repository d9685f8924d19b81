#pragma once

#include "battle/skills/items/blade_item.h"
#include "battle/skills/learned/world_skill.h"

namespace Kavren {

/// Two blades on opposite sides of the hero, for the rest of the battle. An upgrade adds damage, not blades.
template <class Item>
class BladeSkill : public WorldSkill {
public:
    /// Also turns the blades back to where they started, which keeps two pairs a quarter turn apart.
    void ResetSkillTrailRenderer() final {
        Vec3 side = m_FirstSide;
        for (const Handle<BladeItem>& blade : ItemList) {
            if (blade)
                blade->ResetPosition(side);
            side = -side;
        }
    }

protected:
    explicit BladeSkill(Vec3 firstSide) : m_FirstSide(firstSide) {}

private:
    void Begin() final {
        WorldSkill::Begin();
        for (Handle<BladeItem>& blade : ItemList)
            blade = &ShowItem<Item>(kZero);
        ResetSkillTrailRenderer();
    }

    Vec3 m_FirstSide;
    Handle<BladeItem> ItemList[2];
};
// clang-format off
struct Skill27 final : BladeSkill<Skill27Item> { Skill27() : BladeSkill(-kRight) {} };
struct Skill28 final : BladeSkill<Skill28Item> { Skill28() : BladeSkill(kForward) {} };
// clang-format on

} // namespace Kavren
