/*
 * Gives four bosses their skills and attack chains. When the idle state calls for an action, the
 * first skill that has cooled down enters its opening state; if there is none, the boss makes its
 * plain move. From there each script's `next` leads through warning, wind-up and blow, and a
 * script that names no successor falls back to idle. Each constructor sets the rest range and the
 * skill order, and Init builds the states that those skills name.
 */
#include "monsters/ai/bosses.h"

#include "monsters/ai/states.h"
#include "monsters/monster_logic.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/core/time.h"

namespace Kavren {

using enum AIBase::MonsterState;

namespace {

using Hooks = MonsterWeaponBase;

constexpr float kWarningTime = 0.7f;
constexpr int kChopEffect = 20039;
constexpr int kDoubleSlashEffect = 20040;

/// The Titan's slam. The wave's front runs ahead along the floor, and everything behind the front hurts.
class ShockWaveState final : public AttackState {
public:
    // Cues run before OnTick, so the tick that calls the weapon's hook is also the first that
    // moves the wave's front.
    explicit ShockWaveState(AIBase& behaviour)
        : AttackState(behaviour, {.clip = MonsterClip::kAttack,
                                  .cues = {{kStartAt, [&behaviour] { behaviour.Weapon().Attack3(); }}},
                                  .endAt = 2.067f}) {}

    // The state object is built once and entered for each slam, so a front left over from the last
    // one would start far down the floor.
    void OnEnter() override {
        ShockWaveTime = CurrentAtkCountTime = 0;
        AttackState::OnEnter();
    }

private:
    static constexpr float kStartAt = 0.35f;
    static constexpr float kSpeed = 5;
    // Counted from the wave's start too: the first hit comes no sooner than 0.35 + 0.5 = 0.85 s
    // into the state, when the front is 2.5 units out.
    static constexpr float AttackInterval = 0.5f;

    void OnTick() override {
        if (countTime < kStartAt)
            return;
        CurrentAtkCountTime += Time::kFixedStep;
        ShockWaveTime += Time::kFixedStep;
        // Only a hit resets the interval, so a hero still ahead of the front is hurt on the tick
        // it reaches him.
        if (CurrentAtkCountTime >= AttackInterval &&
            owner.Self().RectAttackJudge(owner.PlayerUnit(), ShockWaveTime * kSpeed)) {
            owner.Weapon().DamageSettlement();
            CurrentAtkCountTime = 0;
        }
    }

    float ShockWaveTime = 0;
    float CurrentAtkCountTime = 0;
};

} // namespace

void BossAI::OnSkillUpdate() {
    for (Skill& skill : m_Skills)
        skill.currentCdTime += Time::kFixedStep;
}

// List order is priority. A skill passed over for distance keeps its cooldown and stays ready,
// while a chosen one cools down from this moment, not from the end of its chain. Skills start no
// action timer, so the idle state after one waits only its own idle time.
void BossAI::RandomAction() {
    for (Skill& skill : m_Skills) {
        if (skill.currentCdTime >= skill.CdTime && !Self().IsInPosition(PlayerUnit(), skill.leastDistance)) {
            skill.currentCdTime = 0;
            TranslateState(skill.firstState);
            return;
        }
    }
    PlainAction(m_Rest);
}

// With everything ready, the first roll takes CIRCLEWARNNING; the next takes ATTACK3, unless 8 s
// have been counted by then.
AI5001::AI5001() : BossAI({1, 2}, {{CIRCLEWARNNING, 8}, {ATTACK3, 10}, {ATTACK4, 12}}) {}

void AI5001::Init() {
    // Both cues fall due on the same tick and run in list order, so the boss turns to where the
    // hero is at 0.1 s before the hook is called.
    const auto turnAndUse = [this](int clip, void (Hooks::*hook)()) {
        return AttackScript{.clip = clip,
                            .cues = {{0.1f, [this] { UpdateMonsterAngle(); }}, {0.1f, Use(hook)}},
                            .endAt = 1.1f};
    };

    AddState<IdleState>(IDLE, 1.f);
    AddState<RunState>(WALK);
    AddScript(ATTACK, turnAndUse(4, &Hooks::Attack));
    AddState<WariningState>(CIRCLEWARNNING, &Hooks::CreateCircleWarnning, kWarningTime, ATTACK2);
    AddScript(ATTACK2, turnAndUse(2, &Hooks::Attack2));
    AddScript(ATTACK3, {.clip = 4, .facesHero = true, .cues = {{0.1f, Use(&Hooks::Attack3)}}, .endAt = 1.1f});
    AddScript(ATTACK4, turnAndUse(4, &Hooks::Attack4));
}

AI5002::AI5002() : BossAI({2, 4}, {{CIRCLEWARNNING, 10}, {ATTACK2, 12}, {RECTWARNNING, 14}}) {}

void AI5002::Init() {
    const auto strike = [this] { Strike(); };

    AddState<IdleState>(IDLE, 0.25f);
    AddState<RunState>(WALK);
    AddState<ChaseState>(CHASE);
    AddScript(ATTACK, {.clip = 7, .facesHero = true, .cues = {{0.3f, strike}}, .endAt = 0.933f});

    AddState<WariningState>(CIRCLEWARNNING, &Hooks::CreateCircleWarnning, kWarningTime, ATTACK1);
    // Does not turn again: the boss keeps the heading that the warning gave it.
    AddScript(ATTACK1, {.clip = 4, .cues = {{0.6f, Use(&Hooks::Attack1)}}, .endAt = 2});

    // A bare half-second pause that opens the dash chain; the rush starts 0.5 + 0.7 + 0.3 = 1.5 s
    // after the skill is chosen.
    AddScript(ATTACK2, {.endAt = 0.5f, .next = RECTWARNNINGFORDASH});
    // A state has one fixed successor, so the dash needs a rectangle warning apart from the one
    // that leads to the slam.
    AddState<WariningState>(RECTWARNNINGFORDASH, &Hooks::CreateRectWarnning, kWarningTime, PREDASH);
    AddScript(PREDASH, {.clip = 5, .endAt = 0.3f, .next = DASHING});
    AddState<DashingState>(
        DASHING, DashingState::Rush{.speed = 12, .wallRay = 0.5f, .reach = 1},
        AttackScript{.clip = 6, .onEnter = Use(&Hooks::Attack2), .endAt = 0.533f, .next = ENDDASH});
    // The blow and the end share 0.3 s; it still lands, because due cues run before the end is
    // checked.
    AddScript(ENDDASH, {.clip = 7, .cues = {{0.3f, strike}}, .endAt = 0.3f});

    AddState<WariningState>(RECTWARNNING, &Hooks::CreateRectWarnning, kWarningTime, ATTACK3);
    AddState<ShockWaveState>(ATTACK3);
}

AI5003::AI5003()
    : BossAI({2, 3}, {{WARNNING, 16, 4.5f}, {ATTACK1, 13}, {ATTACK3, 10}, {ATTACK4, 7}, {ATTACK5, 4}}) {}

void AI5003::Init() {
    const auto strike = [this] { Strike(); };
    const auto throwCleavers = [this](void (Hooks::*hook)()) {
        return AttackScript{
            .clip = 2, .facesHero = true, .cues = {{0.2f, Use(hook)}}, .endAt = 0.9f, .onFrameTime = true};
    };

    AddState<IdleState>(IDLE, 0.25f);
    AddState<RunState>(WALK);
    AddState<ChaseState>(CHASE);
    AddScript(ATTACK, {.clip = 2,
                       .facesHero = true,
                       .onEnter = [this] { Weapon().ShowAtkEffect(kChopEffect); },
                       .cues = {{0.5f, strike}},
                       .endAt = 0.933f});

    AddState<WariningState>(WARNNING, &Hooks::CreateWarnning, kWarningTime, PREATTACK);
    AddScript(PREATTACK, {.clip = 5, .endAt = 0.833f, .next = ATTACKING});
    // Only the hook, when it turns back, ends this state.
    AddScript(ATTACKING, {.clip = 6, .onEnter = Use(&Hooks::Attack2)});
    // No script here leads to this state. ATTACKING has no end time, so the recovery has to be
    // entered by a TranslateState call from elsewhere.
    AddScript(ATTACKEND, {.clip = 7, .endAt = 0.867f});

    AddScript(ATTACK1, {.clip = 4,
                        .onEnter = [this] { Weapon().ShowAtkEffect(kDoubleSlashEffect); },
                        .cues = {{0.4f, strike}, {0.6f, strike}},
                        .endAt = 0.9f,
                        .onFrameTime = true});
    AddScript(ATTACK3, throwCleavers(&Hooks::Attack3));
    AddScript(ATTACK4, throwCleavers(&Hooks::Attack4));
    AddScript(ATTACK5, throwCleavers(&Hooks::Attack5));
}

AI5004::AI5004() : BossAI({2, 3}, {{CIRCLEWARNNING, 20}, {CIRCLEWARNNING1, 10}}) {}

void AI5004::Init() {
    AddState<IdleState>(IDLE, 0.25f);
    AddState<RunState>(WALK);
    AddState<WariningState>(CIRCLEWARNNING, &Hooks::CreateCircleWarnning, 1.25f, ATTACK);
    AddScript(ATTACK, {.clip = 2, .facesHero = true, .cues = {{0.3f, Use(&Hooks::Attack)}}, .endAt = 0.933f});
    AddState<WariningState>(CIRCLEWARNNING1, &Hooks::CreateCircleWarnning, 1.25f, ATTACK1);
    AddScript(ATTACK1, {.clip = 2, .cues = {{0.3f, Use(&Hooks::Attack1)}}, .endAt = 2});
}

// The timer comes first, because both the choice of the walk's target and the walk's end depend on
// it.
void AI5004::PlainAction(RestRange rest) {
    StartActionTimer(rest);
    StartWalk();
}

} // namespace Kavren
