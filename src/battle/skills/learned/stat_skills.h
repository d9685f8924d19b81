#pragma once

#include "battle/skills/learned/value_skill.h"

// The skills that change the hero's or the gun's numbers when they are taken and then rest. Those numbers are
// saved with the run, so a continued run has nothing to apply again.
namespace Kavren {

/// Adds a percentage of a stat as it was at the start of the run, so that the bonuses do not compound.
class PercentOfBaseSkill : public SkillBase {
public:
    void SetUpSkill(bool isdouble) final { Raise(Doubled(BaseValue, isdouble), false); }
    void UpgradeSkill(bool isdouble) final { Raise(Doubled(UpgradeValueBase, isdouble), true); }

private:
    virtual void Raise(std::int64_t percent, bool isUpgrade) = 0;
};

/// More attack.
class Skill1 : public PercentOfBaseSkill {
    void Raise(std::int64_t percent, bool isUpgrade) override;
};
class Skill2 final : public Skill1 {};

/// More HP.
class Skill3 final : public PercentOfBaseSkill {
    void Raise(std::int64_t percent, bool isUpgrade) override;
};

/// Lifesteal.
struct Skill4 final : SkillBase {
    void SetUpSkill(bool) override;
};

/// One more shot behind and to each side.
struct Skill7 final : SkillBase {
    void SetUpSkill(bool) override;
};

/// One more shot ahead and along each diagonal, all of them weaker.
struct Skill11 final : SkillBase {
    void SetUpSkill(bool) override;
};

/// Shots bounce off walls.
struct Skill15 final : SkillBase {
    void SetUpSkill(bool) override;
};

/// A shield of a percentage of the maximum HP. An upgrade shows when the next room refills it.
class Skill17 final : public ValueSkill {
    void Begin() override;
    void PublishValue() override;
};

/// More gold at the results.
struct Skill18 final : SkillBase {
    void SetUpSkill(bool) override;
};

/// Gives up three tenths of the maximum HP for attack.
class TradeOffSkill : public SkillBase {
public:
    void SetUpSkill(bool) final;

protected:
    TradeOffSkill(float attackShare, int dodge) : m_AttackShare(attackShare), m_Dodge(dodge) {}

private:
    float m_AttackShare;
    int m_Dodge;
};
// clang-format off
struct Skill19 final : TradeOffSkill { Skill19() : TradeOffSkill(0.3f, 40) {} };
struct Skill23 final : TradeOffSkill { Skill23() : TradeOffSkill(0.7f, 0) {} };
// clang-format on

/// One revival at half HP.
struct Skill30 final : SkillBase {
    void SetUpSkill(bool) override;
};

/// One revival at full HP.
struct Skill31 final : SkillBase {
    void SetUpSkill(bool) override;
};

} // namespace Kavren
