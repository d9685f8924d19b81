#pragma once

#include "battle/skills/items/skill_item_base.h"
#include "battle/skills/learned/value_skill.h"

namespace Kavren {

/// A skill that hurts monsters without the gun. Its objects report what they meet, it passes each report on
/// to the battle, and the battle calls back for the damage: `CurValue` percent of the attack, with no hit
/// handler and no lifesteal.
class WorldSkill : public ValueSkill {
public:
    void ApplyDamage(MonsterLogic& monster) final;

protected:
    void Begin() override;

    template <class Item>
    Item& ShowItem(Vec3 position, Vec3 target = kZero) const {
        return static_cast<Item&>(ShowItem(EntityClass::Of<Item>(), position, target));
    }
    /// The point that far from the hero and so many degrees to the right of where it faces.
    Vec3 PointAround(float degrees, float radius) const;

private:
    Entity& ShowItem(const EntityClass& logic, Vec3 position, Vec3 target) const;
};

/// A world skill that is charged by shooting for a time, whatever the gun's rate of fire. It starts two shots
/// short of its first strike.
class ChargedSkill : public WorldSkill {
protected:
    explicit ChargedSkill(float seconds) : OriTriggerTimes(seconds) {}

    bool IsColdTimeEnd() const { return triggerTimes < ShootTimes; }
    void Discharge() { ShootTimes = 0; }

private:
    void Begin() final;

    float OriTriggerTimes;
    int triggerTimes = 0;
    int ShootTimes = 0;
};

} // namespace Kavren
