#pragma once

#include "monsters/bullets/aim.h"

#include <memory>

namespace Kavren {

class MonsterLogic;
class Node;

/// One way for a monster to attack: a strike, or a pattern of its type's bullets. The shots of a volley that
/// are still to come end with the skill, which goes when its monster is hidden.
class MonsterSkillBase : public Object {
public:
    void InitSkill(MonsterLogic& self);

    virtual void ReleaseSkill(const Aim& aim) = 0;
    /// Along a line that was warned of. Only the single shot can do that.
    virtual void ReleaseSkill(Vec3 /*pos*/, Quat /*quaternion*/) {}

protected:
    void CreateBullet(Vec3 pos, Quat q, const Aim& aim);
    /// From the muzzle, `degrees` to the right of where it points.
    void FireAt(float degrees, const Aim& aim);
    void PlaySound() const;

    MonsterLogic* m_Self = nullptr;
    Node* AttackPoint = nullptr;
};

namespace MonsterSkillFactory {
/// By the number that a row of the Monster table gives. Null for one that no skill has.
std::unique_ptr<MonsterSkillBase> Create(int skillId);
} // namespace MonsterSkillFactory

} // namespace Kavren
