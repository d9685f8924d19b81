#pragma once

#include "monsters/ai/ai_base.h"

#include <vector>

namespace Kavren {

/// Before each roll a boss looks through its skills, and the first that has cooled down takes the turn. All
/// are ready at the start.
class BossAI : public AIBase {
public:
    void RandomAction() final;

protected:
    struct Skill {
        MonsterState firstState;
        float CdTime;
        /// It is not used on a hero nearer than this.
        float leastDistance = 0;
        /// Counted since it was last chosen.
        float currentCdTime = CdTime;
    };

    BossAI(RestRange rest, std::vector<Skill> skills) : m_Rest(rest), m_Skills(std::move(skills)) {}

    /// When no skill is ready.
    virtual void PlainAction(RestRange rest) { RollAction(rest); }

private:
    void OnSkillUpdate() final;

    RestRange m_Rest;
    std::vector<Skill> m_Skills;
};

/// Thorns: fans of seeds; traps around the hero, a ring, and three volleys.
class AI5001 final : public BossAI {
public:
    AI5001();

private:
    void Init() override;
    void Attack() override { TranslateState(MonsterState::ATTACK); }
};

/// The Titan: chases and punches; falling stones, a dash, and a shock wave.
class AI5002 final : public BossAI {
public:
    AI5002();

private:
    void Init() override;
    void Attack() override { TranslateState(MonsterState::CHASE); }
};

/// The Butcher: chases and chops; the hook, a double strike, and three patterns of cleavers.
class AI5003 final : public BossAI {
public:
    AI5003();

private:
    void Init() override;
    void Attack() override { TranslateState(MonsterState::CHASE); }
};

/// The Queen: summons and missiles. She has no plain attack, and only wanders in between.
class AI5004 final : public BossAI {
public:
    AI5004();

private:
    void Init() override;
    void Attack() override { RandomAction(); }
    void PlainAction(RestRange rest) override;
};

} // namespace Kavren
