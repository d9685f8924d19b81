#pragma once

#include "battle/skills/skill_base.h"

// The skills that come round again and again. Their clocks run only in the battle tick and are not saved, and
// they have no upgrade.
namespace Kavren {

/// Releases whenever its clock has passed `triggerTimes` seconds of steps.
class PeriodicSkill : public SkillBase {
public:
    void UpdateSkill(float time) override;

protected:
    explicit PeriodicSkill(float period) : triggerTimes(period) {}

private:
    virtual void ReleaseSkill() = 0;

    float triggerTimes;
    float m_times = 0;
};

/// A spell of invincibility.
class Skill5 final : public PeriodicSkill {
public:
    Skill5() : PeriodicSkill(25) {}

    void UpdateSkill(float time) override;

private:
    void ReleaseSkill() override;

    bool StartToRelease = false;
    float releasetimer = 0;
};

/// Announces itself, and heals if any HP is missing.
class HealingSkill : public PeriodicSkill {
protected:
    struct Kind {
        float period;
        const char* announcement;
        float shareOfMissing = 0;
        float shareOfMaximum = 0;
    };

    explicit HealingSkill(Kind kind) : PeriodicSkill(kind.period), m_Kind(kind) {}

private:
    void ReleaseSkill() override;

    Kind m_Kind;
};
struct Skill8 final : HealingSkill {
    Skill8() : HealingSkill({.period = 25, .announcement = "Medkit!!!!!", .shareOfMissing = 0.5f}) {}
};
struct Skill9 final : HealingSkill {
    Skill9() : HealingSkill({.period = 30, .announcement = "Painkiller!!!!!", .shareOfMaximum = 0.2f}) {}
};

/// After every eighth shot, the next is fired twice.
class Skill29 final : public SkillBase {
public:
    void SetUpSkill(bool) override { ResumeSkill(); }
    void ResumeSkill() override;
    void UpdateSkill(float) override;

private:
    static constexpr int triggerTimes = 7;

    int ShootTimes = 0;
};

} // namespace Kavren
