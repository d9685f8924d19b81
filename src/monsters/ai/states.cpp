/*
 * Runs the states that behaviours are assembled from. Idle hands over to the behaviour's
 * RandomAction, walk and chase watch the action timer, and an AttackState plays its script: entry
 * actions, timed cues, OnTick, then the next state. Warnings and dashes are attack states with a
 * ready-made entry action or an extra tick. State objects are reused, so OnEnter resets their
 * counters.
 */
#include "monsters/ai/states.h"

#include "monsters/monster_logic.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"

namespace Kavren {

void IdleState::OnEnter() {
    countTime = 0;
    owner.PlayClip(MonsterClip::kIdle);
}

// With AfterActionTimer the idle time is added to the rest: 3 s of rest and 1 s of idling make 4.
// The count is not cleared after a roll, so a RandomAction that changes no state is called again
// on the next tick that gets this far.
void IdleState::OnStay() {
    if (m_Counts == Counts::AfterActionTimer && !owner.IsTimeToChangeAction())
        return;
    countTime += Time::kFixedStep;
    if (countTime >= m_IdleTime)
        owner.RandomAction();
}

void RunState::OnEnter() {
    owner.PlayClip(MonsterClip::kMove);
}

void RunState::OnStay() {
    if (owner.IsTimeToChangeAction())
        owner.TranslateState(MonsterState::IDLE);
    owner.Walk();
}

void ChaseState::OnEnter() {
    owner.PlayClip(MonsterClip::kMove);
}

void ChaseState::OnStay() {
    if (m_GivesUp == GivesUp::WithActionTimer && owner.IsTimeToChangeAction())
        owner.TranslateState(MonsterState::IDLE);
    const MonsterLogic& self = owner.Self();
    if (self.IsInPosition(owner.PlayerUnit(), self.m_MonsterData->AttackAreaDistance))
        owner.TranslateState(MonsterState::ATTACK);
    else
        owner.Chase();
}

// The turn comes before the entry action, so a weapon hook called there finds the monster already
// facing the hero.
void AttackState::OnEnter() {
    countTime = 0;
    m_NextCue = 0;
    if (m_Script.facesHero)
        owner.UpdateMonsterAngle();
    if (m_Script.clip)
        owner.PlayClip(*m_Script.clip);
    if (m_Script.onEnter)
        m_Script.onEnter();
}

void AttackState::OnStay() {
    countTime += m_Script.onFrameTime ? Time::Delta() : Time::kFixedStep;
    // Several cues can fall due in one tick. An early cue placed after a later one would wait for
    // it.
    while (m_NextCue < m_Script.cues.size() && countTime >= m_Script.cues[m_NextCue].at)
        m_Script.cues[m_NextCue++].action();
    OnTick();
    if (countTime >= m_Script.endAt)
        owner.TranslateState(m_Script.next);
}

WariningState::WariningState(AIBase& behaviour, Marker marker, float seconds, MonsterState next)
    : AttackState(behaviour, {.facesHero = true,
                              .onEnter =
                                  [&behaviour, marker] {
                                      // The aim is stored before the marker hook runs, and the
                                      // hero's later steps do not change this call's result.
                                      behaviour.Weapon().SavePlayerUnitPosition();
                                      (behaviour.Weapon().*marker)();
                                  },
                              .endAt = seconds,
                              .next = next}) {}

void DashingState::OnEnter() {
    CurrentAtkCountTime = 0;
    AttackState::OnEnter();
}

void DashingState::OnTick() {
    constexpr float AttackInterval = 0.2f;

    Node& node = owner.Self().GetNode();
    const std::optional<RaycastHit> ahead = Physics::Raycast(node.Position(), node.Forward(), m_Rush.wallRay);
    // Only a wall stops the movement; the state and its blows go on until the script ends.
    if (!ahead || ahead->Target->GetNode().Tag() != "Wall")
        node.Translate(node.Forward() * m_Rush.speed * Time::Delta());

    // Blows are at least 0.2 s apart and the first waits as long, so a rush of 0.533 s has room
    // for two at most.
    CurrentAtkCountTime += Time::kFixedStep;
    if (CurrentAtkCountTime >= AttackInterval &&
        owner.Self().IsInPosition(owner.PlayerUnit(), m_Rush.reach)) {
        owner.Weapon().DamageSettlement();
        CurrentAtkCountTime = 0;
    }
}

} // namespace Kavren
