#pragma once

#include "monsters/ai/ai_base.h"

// The monsters that come to the hero.
namespace Kavren {

/// Rests for one to four seconds after each roll, and wanders when it does not attack.
class MeleeRoller : public AIBase {
public:
    void RandomAction() final { RollAction({1, 4}); }

protected:
    void Init() override;
};

/// Runs at the hero and strikes.
class MeleeChaser : public MeleeRoller {
protected:
    struct Timing {
        float strikeAt;
        float endAt;
    };

    explicit MeleeChaser(Timing timing) : m_Timing(timing) {}

private:
    void Init() override;
    void Attack() override { TranslateState(MonsterState::CHASE); }
    void Swing();

    Timing m_Timing;
};

// clang-format off
struct AI3002 : MeleeChaser { AI3002() : MeleeChaser({.strikeAt = 0.24f, .endAt = 1.167f}) {} };
struct AI3005 : MeleeChaser { AI3005() : MeleeChaser({.strikeAt = 0.25f, .endAt = 1.13f}) {} };
struct AI4001 : MeleeChaser { AI4001() : MeleeChaser({.strikeAt = 0.3f, .endAt = 1.167f}) {} };
struct AI4008 : MeleeChaser { AI4008() : MeleeChaser({.strikeAt = 0.3f, .endAt = 1.333f}) {} };
struct AI4013 : MeleeChaser { AI4013() : MeleeChaser({.strikeAt = 0.24f, .endAt = 1.167f}) {} };
// clang-format on

/// Hops about at random, and strikes a hero that happens to be in its way.
class HopAttackJumper : public AIBase {
protected:
    struct Hop {
        float hopAt;
        int clip;
    };

    explicit HopAttackJumper(Hop hop) : m_Hop(hop) {}

private:
    void Init() override;
    void Attack() override { TranslateState(MonsterState::ATTACKEND); }
    void RotateRandomAngle();
    void Jump();

    Hop m_Hop;
};

// clang-format off
struct AI3001 : HopAttackJumper { AI3001() : HopAttackJumper({.hopAt = 0.1f, .clip = 2}) {} };
struct AI3003 : HopAttackJumper { AI3003() : HopAttackJumper({.hopAt = 0.1f, .clip = 2}) {} };
struct AI4015 : HopAttackJumper { AI4015() : HopAttackJumper({.hopAt = 0.3f, .clip = 4}) {} };
// clang-format on

/// The charger: winds up, fires and recovers, all on the spot.
class AI4011 final : public MeleeRoller {
    void Init() override;
    void Attack() override { TranslateState(MonsterState::PREATTACK); }
};

/// The flying rammer: winds up, flies at where the hero stood, and fires where it stops.
class AI4014 final : public MeleeRoller {
    void Init() override;
    void Attack() override { TranslateState(MonsterState::PREATTACK); }
};

/// The self-destructing chaser: never gives up, and dies of its one attack.
class AI4009 final : public AIBase {
    void Init() override;
    void Attack() override { TranslateState(MonsterState::CHASE); }
    void SelfDestruct();
};

} // namespace Kavren
