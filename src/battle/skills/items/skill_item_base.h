#pragma once

#include "battle/entity/entity.h"

namespace Kavren {

class MonsterLogic;

/// What a skill's object is shown with. Its type id is the skill's, not a row of the Entity table.
struct SkillItemData : EntityData {
    static constexpr int BloodEffectId = 20030;

    using EntityData::EntityData;

    int Skillid = 0;
    /// The hero's entity id.
    int OwnerId = 0;
    /// On the ground.
    Vec3 TargetPos{0};
    int HitEffectId = 0;
};

/// An object that a skill has put into the room. It finds its targets itself and reports them to its skill,
/// and stands still while the battle is paused.
class SkillItemBase : public Entity {
public:
    void OnShow(const std::shared_ptr<ShowData>& showData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) final;

protected:
    /// Each frame that is not paused.
    virtual void Advance(float elapseSeconds, float realElapseSeconds) = 0;

    void Report(MonsterLogic& monster) const;
    /// The splat at the item itself, and the skill's own effect at `position`.
    void ShowImpact(float keepTime, Vec3 position) const;

    /// What lies first along a ray from the item: a monster, a wall or the floor, or nothing that stops it.
    struct Obstacle {
        MonsterLogic* Monster = nullptr;
        bool IsWallOrFloor = false;
    };
    Obstacle RayDetection(Vec3 direction, float length) const;
    static MonsterLogic* FirstMonsterWithin(Vec3 center, float radius);

    std::shared_ptr<SkillItemData> data;
};

} // namespace Kavren
