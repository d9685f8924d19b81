/*
 * Builds the states of the monsters that close in on the hero or hop about. The rollers share an
 * idle and a walking state and add their own attack chain, while the jumpers and the
 * self-destructing chaser have no walk and attack again after each idle. A chain runs from state
 * to state by its scripts' `next` and ends in idle.
 */
#include "monsters/ai/melee_families.h"

#include "monsters/ai/states.h"
#include "monsters/monster_logic.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/tween/tween.h"

namespace Kavren {

using enum AIBase::MonsterState;

// Derived classes call this before adding their own states, which keeps the idle state first.
void MeleeRoller::Init() {
    AddState<IdleState>(IDLE, 1.f);
    AddState<RunState>(WALK);
}

void MeleeChaser::Init() {
    MeleeRoller::Init();
    AddState<ChaseState>(CHASE);
    // ChaseState enters ATTACK by that name when the hero is in reach, so the blow has to be
    // stored under it.
    AddScript(ATTACK, {.clip = MonsterClip::kAttack,
                       .facesHero = true,
                       .cues = {{m_Timing.strikeAt, [this] { Swing(); }}},
                       .endAt = m_Timing.endAt});
}

void MeleeChaser::Swing() {
    Weapon().ShowAttackEffect();
    Strike();
}

void HopAttackJumper::Init() {
    AddState<IdleState>(IDLE, 0.8f, IdleState::Counts::AtOnce);
    // Cues run in list order, so hopAt must not exceed 0.4 or it would hold up the strike. With
    // 0.1, the blow falls during the half-second hop.
    AddScript(ATTACKEND, {.clip = m_Hop.clip,
                          .onEnter = [this] { RotateRandomAngle(); },
                          .cues = {{m_Hop.hopAt, [this] { Jump(); }}, {0.4f, [this] { Strike(); }}},
                          .endAt = 0.767f});
}

void HopAttackJumper::RotateRandomAngle() {
    Self().GetNode().LookAlong(GetRotateAngle(1.5f));
}

// The target is taken in the node's own space, so the turn made on entry decides where the hop
// goes.
void HopAttackJumper::Jump() {
    Node& node = Self().GetNode();
    Tween::Move(node, Flat(node.TransformPoint({0, 0, 2})), 0.5f);
}

void AI4011::Init() {
    MeleeRoller::Init();
    AddScript(PREATTACK,
              {.clip = MonsterClip::kAttack, .facesHero = true, .endAt = 0.367f, .next = ATTACKING});
    AddScript(ATTACKING,
              {.clip = 4, .onEnter = Use(&MonsterWeaponBase::Attack), .endAt = 1, .next = ATTACKEND});
    AddScript(ATTACKEND, {.clip = 5, .endAt = 0.4f});
}

void AI4014::Init() {
    MeleeRoller::Init();
    AddScript(PREATTACK, {.clip = MonsterClip::kAttack, .facesHero = true, .endAt = 0.6f, .next = ATTACKING});
    // The rush does not steer: the heading is the one taken 0.6 s earlier, on entering PREATTACK.
    AddState<DashingState>(ATTACKING, DashingState::Rush{.speed = 10, .wallRay = 1, .reach = 0.5f},
                           AttackScript{.clip = 4, .endAt = 1, .next = ATTACKEND});
    AddScript(ATTACKEND, {.clip = 5, .cues = {{0.1f, Use(&MonsterWeaponBase::Attack)}}, .endAt = 0.767f});
}

void AI4009::Init() {
    AddState<IdleState>(IDLE, 1.f, IdleState::Counts::AtOnce);
    // Its roll attacks without starting an action timer, so neither the idle state nor the chase
    // may wait on one.
    AddState<ChaseState>(CHASE, ChaseState::GivesUp::Never);
    // No end time is set; the cue at 1 s finishes the monster instead.
    AddScript(ATTACK, {.clip = MonsterClip::kAttack,
                       .cues = {{0.2f, Use(&MonsterWeaponBase::Attack)}, {1, [this] { SelfDestruct(); }}}});
}

void AI4009::SelfDestruct() {
    if (!Self().IsDead())
        Self().Kill();
}

} // namespace Kavren
