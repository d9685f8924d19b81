#pragma once

#include "battle/skills/skill_base.h"

namespace Kavren {

/// A skill whose strength is `CurValue`: the base value when it is taken, the upgrade value more for each
/// further choice, and what its record holds in a continued run.
class ValueSkill : public SkillBase {
public:
    void SetUpSkill(bool isdouble) final {
        AddValue(BaseValue, isdouble);
        ResumeSkill();
    }
    void UpgradeSkill(bool isdouble) final {
        AddValue(UpgradeValueBase, isdouble);
        PublishValue();
    }
    void ResumeSkill() final {
        PublishValue();
        Begin();
    }

protected:
    /// Once for each skill object, whether taken or resumed.
    virtual void Begin() = 0;
    /// For a skill that keeps a copy of `CurValue` in the hero's numbers.
    virtual void PublishValue() {}
    /// `CurValue` as a fraction.
    float Share() const { return static_cast<float>(CurValue) * 0.01f; }
};

} // namespace Kavren
