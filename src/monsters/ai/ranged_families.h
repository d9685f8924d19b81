#pragma once

#include "monsters/ai/ai_base.h"

// The monsters that shoot from where they are.
namespace Kavren {

/// Wanders, and now and then turns to the hero and shoots.
class WanderingShooter : public AIBase {
protected:
    struct Timing {
        float shotAt;
        float endAt;
        float idle = 0.3f;
        RestRange rest{2, 3};
    };

    explicit WanderingShooter(Timing timing) : m_Timing(timing) {}

private:
    void Init() override;
    void Attack() override { TranslateState(MonsterState::ATTACK); }
    void RandomAction() override { RollAction(m_Timing.rest); }

    Timing m_Timing;
};

// clang-format off
struct AI3004 : WanderingShooter { AI3004() : WanderingShooter({.shotAt = 0.1f, .endAt = 0.95f}) {} };
struct AI3006 : WanderingShooter { AI3006() : WanderingShooter({.shotAt = 0.3f, .endAt = 1}) {} };
struct AI3012 : WanderingShooter {
    AI3012() : WanderingShooter({.shotAt = 0.1f, .endAt = 1.05f, .idle = 1, .rest = {1, 2}}) {}
};
struct AI4005 : WanderingShooter { AI4005() : WanderingShooter({.shotAt = 0.2f, .endAt = 1.05f}) {} };
struct AI4006 : WanderingShooter { AI4006() : WanderingShooter({.shotAt = 0.25f, .endAt = 1.1f}) {} };
struct AI4012 : WanderingShooter { AI4012() : WanderingShooter({.shotAt = 0.1f, .endAt = 0.95f}) {} };
struct AI4016 : WanderingShooter { AI4016() : WanderingShooter({.shotAt = 0.3f, .endAt = 1}) {} };
struct AI4018 : WanderingShooter { AI4018() : WanderingShooter({.shotAt = 0.1f, .endAt = 0.95f}) {} };
// clang-format on

/// The leaping shooter: never walks, but leaps into line with the hero and shoots without turning.
class AI3013 final : public AIBase {
    void Init() override;
    void Attack() override { TranslateState(MonsterState::JUMP); }
    void RandomAction() override;
    void Jump();
};

/// Marks the line to the hero, and later fires along it wherever the hero has gone.
class WarnedShooter : public AIBase {
protected:
    struct Timing {
        /// A clip of its own between the warning and the shot.
        float windUp = 0;
        float shotAt;
        float endAt;
    };

    explicit WarnedShooter(Timing timing) : m_Timing(timing) {}

private:
    void Init() override;
    void Attack() override { TranslateState(MonsterState::WARNNING); }
    void RandomAction() override { RollAction({2, 3}); }

    Timing m_Timing;
};

// clang-format off
struct AI4007 : WarnedShooter { AI4007() : WarnedShooter({.shotAt = 0.1f, .endAt = 1}) {} };
struct AI4010 : WarnedShooter {
    AI4010() : WarnedShooter({.windUp = 0.15f, .shotAt = 0.2f, .endAt = 0.5f}) {}
};
// clang-format on

/// The circle-warning caster: marks where the hero stands, and later lobs a shell there.
class AI4017 final : public AIBase {
    void Init() override;
    void Attack() override { TranslateState(MonsterState::CIRCLEWARNNING); }
    void RandomAction() override { RollAction({2, 3}); }
};

/// Digs in, where nothing can hit it, comes up somewhere else and shoots.
class Burrower : public AIBase {
protected:
    struct Timing {
        float underground;
        float endAt;
    };

    explicit Burrower(Timing timing) : m_Timing(timing) {}

private:
    void Init() override;
    void Attack() override { TranslateState(MonsterState::BURROWDOWN); }
    void Burrow();

    Timing m_Timing;
};

// clang-format off
struct AI4002 : Burrower { AI4002() : Burrower({.underground = 2, .endAt = 0.29f}) {} };
struct AI4003 : Burrower { AI4003() : Burrower({.underground = 1, .endAt = 1}) {} };
// clang-format on

/// The stationary shooter: neither moves nor turns.
class AI4004 final : public AIBase {
    void Init() override;
    void Attack() override { TranslateState(MonsterState::ATTACK); }
};

/// The line-warning turret: turns to the hero, marks three lines and fires.
class AI4019 final : public AIBase {
    void Init() override;
    void Attack() override { TranslateState(MonsterState::WARNNING); }
};

} // namespace Kavren
