#pragma once

#include "platform/core/handle.h"
#include "shell/profile/records.h"

namespace Kavren {

class MonsterLogic;
class PlayerLogic;
struct DRSkill;

/// The base of the hero's skills. It turns a row of the Skill table into two whole percentages, one for
/// taking the skill and one for each upgrade, and gives every operation a default that does nothing. A
/// skill's subscriptions and tweens end with it, when the hero is hidden.
class SkillBase : public Object {
public:
    /// `record` is the learned pool's own, so what the skill writes into it is saved with the run.
    void InitSkill(PlayerLogic& hero, std::shared_ptr<SavedSkillData> record);

    /// Taken for the first time in this run.
    virtual void SetUpSkill(bool /*isdouble*/) {}
    virtual void UpgradeSkill(bool /*isdouble*/) {}
    /// Rebuilt for a continued run. The hero's numbers already hold the skill's past effects, so this
    /// restores only what lives outside them.
    virtual void ResumeSkill() {}
    /// Once each battle tick, with the fixed step.
    virtual void UpdateSkill(float /*time*/) {}
    /// One of the skill's objects has hit.
    virtual void ApplyDamage(MonsterLogic& /*monster*/) {}
    /// The hero leaves a room.
    virtual void ClearSkillItems() {}
    /// The hero has been moved a long way at once.
    virtual void ResetSkillTrailRenderer() {}

    /// 0 for a skill object that stands for no learned skill.
    int SkillId = 0;

protected:
    PlayerData& Hero() const;
    static std::int64_t Doubled(std::int64_t value, bool isdouble) { return isdouble ? value * 2 : value; }
    /// Raises `CurValue`, here and in the record.
    void AddValue(std::int64_t value, bool isdouble);

    PlayerLogic* m_PlayerLogic = nullptr;
    std::shared_ptr<SavedSkillData> SkillData;
    const DRSkill* m_DrSkill = nullptr;
    std::int64_t BaseValue = 0;
    std::int64_t UpgradeValueBase = 0;
    /// All that has been added so far; a resumed skill starts from its record's.
    std::int64_t CurValue = 0;
};

} // namespace Kavren
