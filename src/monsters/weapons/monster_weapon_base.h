#pragma once

#include "battle/weapon/weapon_data.h"
#include "monsters/skills/monster_skill_base.h"

#include <vector>

namespace Kavren {

class ActorEntity;

/// How a monster hurts the hero. Its behaviour calls one of the hooks at the right moment of each clip, and
/// the weapon turns that into markers, effects, damage and the release of the monster's skills in turn.
class MonsterWeaponBase : public Object {
public:
    /// The monster is being shown.
    void OnInit(MonsterLogic& self);
    /// The monster is being hidden.
    virtual void OnUnInit() {}

    /// Takes aim at the start of a warning, for the markers and the attack that follow.
    virtual void SavePlayerUnitPosition() {}
    virtual void CreateWarnning() {}
    virtual void CreateLineWarnning() {}
    virtual void CreateCircleWarnning() {}
    virtual void CreateRectWarnning() {}

    /// A blow has landed on the hero.
    virtual void Attack(ActorEntity& /*target*/) { ReleaseAttackSkill({}); }
    /// The shot.
    virtual void Attack() { ReleaseAttackSkill({}); }
    // The skills of the bosses.
    virtual void Attack1() {}
    virtual void Attack2() {}
    virtual void Attack3() {}
    virtual void Attack4() {}
    virtual void Attack5() {}

    /// Hurts the hero by the weapon's damage.
    void DamageSettlement() const;
    /// The swing of a blow, at the muzzle.
    void ShowAttackEffect() const;
    /// An effect where the monster stands, facing as it does.
    void ShowAtkEffect(int id, float keepTime = 1.5f) const;
    /// `degrees` to the right of where the muzzle points.
    Quat FanRotation(float degrees) const;

    std::shared_ptr<WeaponData> _weaponData;

protected:
    static constexpr int kCircleMarker = 40013;

    void ReleaseAttackSkill(const Aim& aim);
    /// Null for a monster without skills. Of several, the second comes first.
    MonsterSkillBase* NextSkill();
    Vec3 HeroPosition() const;
    /// Level, from the muzzle.
    Quat RotationToHero() const;
    /// A strip on the floor that ends at the wall.
    static void ShowLineMarker(Vec3 from, Quat rotation, float keepTime);
    /// Stretches a marker along the floor to the wall, but no farther than `longest`.
    static void ShowStripMarker(int markerId, Vec3 from, Quat rotation, float longest, float keepTime);

    MonsterLogic* _Self = nullptr;
    Node* bulletpoint = nullptr;

private:
    std::vector<std::unique_ptr<MonsterSkillBase>> MonsterSkillActionList;
    std::size_t SkillIndex = 0;
};

} // namespace Kavren
