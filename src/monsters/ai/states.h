#pragma once

#include "monsters/ai/ai_base.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

// The states that the monsters' behaviours are put together from. Their times are counted, not measured: each
// battle tick adds one physics step, so they stand still in a pause and run a fifth faster than the clock.
namespace Kavren {

/// Where a monster waits between actions.
class IdleState final : public StateTemplate<AIBase> {
public:
    enum class Counts { AtOnce, AfterActionTimer };

    IdleState(AIBase& behaviour, float idleTime, Counts counts = Counts::AfterActionTimer)
        : StateTemplate(behaviour), m_IdleTime(idleTime), m_Counts(counts) {}

    void OnEnter() override;
    void OnStay() override;

private:
    float m_IdleTime;
    Counts m_Counts;
    float countTime = 0;
};

/// A walk that lasts as long as the action timer.
class RunState final : public StateTemplate<AIBase> {
public:
    using StateTemplate::StateTemplate;

    void OnEnter() override;
    void OnStay() override;
};

/// Runs at the hero, and attacks once in reach.
class ChaseState final : public StateTemplate<AIBase> {
public:
    enum class GivesUp { WithActionTimer, Never };

    explicit ChaseState(AIBase& behaviour, GivesUp givesUp = GivesUp::WithActionTimer)
        : StateTemplate(behaviour), m_GivesUp(givesUp) {}

    void OnEnter() override;
    void OnStay() override;

private:
    GivesUp m_GivesUp;
};

/// What one link of an attack chain does, and when.
struct AttackScript {
    using Action = std::function<void()>;
    struct Cue {
        float at;
        Action action;
    };

    /// Without one, the clip that is playing goes on.
    std::optional<int> clip{};
    bool facesHero = false;
    Action onEnter{};
    /// In the order of their times; each runs once for every entry.
    std::vector<Cue> cues{};
    float endAt = std::numeric_limits<float>::infinity();
    MonsterState next = MonsterState::IDLE;
    /// Counts the seconds of the frame instead of physics steps.
    bool onFrameTime = false;
};

/// One link of an attack chain: a wind-up, a blow, a recovery. No hit cuts it short.
class AttackState : public StateTemplate<AIBase> {
public:
    AttackState(AIBase& behaviour, AttackScript script)
        : StateTemplate(behaviour), m_Script(std::move(script)) {}

    void OnEnter() override;
    void OnStay() final;

protected:
    /// Each tick, after the cues that are due and before it leaves.
    virtual void OnTick() {}

    float countTime = 0;

private:
    AttackScript m_Script;
    std::size_t m_NextCue = 0;
};

/// Faces the hero, has the weapon take aim and mark it, and leaves the hero time to get away.
class WariningState final : public AttackState {
public:
    using Marker = void (MonsterWeaponBase::*)();

    WariningState(AIBase& behaviour, Marker marker, float seconds, MonsterState next);
};

/// Rushes straight ahead, and hurts a hero that it runs into.
class DashingState final : public AttackState {
public:
    struct Rush {
        float speed;
        /// It stays where it is while a wall is nearer than this.
        float wallRay;
        float reach;
    };

    DashingState(AIBase& behaviour, Rush rush, AttackScript script)
        : AttackState(behaviour, std::move(script)), m_Rush(rush) {}

    void OnEnter() override;

private:
    void OnTick() override;

    Rush m_Rush;
    float CurrentAtkCountTime = 0;
};

} // namespace Kavren
