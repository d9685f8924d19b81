#pragma once

#include "battle/state_machine.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <functional>

namespace Kavren {

class MonsterLogic;
class MonsterWeaponBase;
class Node;
class PlayerLogic;
struct AttackScript;

/// The animator states that every monster has. From 4 on they differ by type.
namespace MonsterClip {
constexpr int kIdle = 0;
constexpr int kMove = 1;
constexpr int kAttack = 2;
constexpr int kFlinch = 3;
} // namespace MonsterClip

/// A monster's behaviour: a state machine that the actor registry ticks. It opens with an attack a second
/// after the monster appears; from then on its idle state rolls the next action. A family of monsters derives
/// from it to say which states it has, and this class gives those states their moves.
class AIBase : public Object {
public:
    enum class MonsterState {
        ATTACK,
        WALK,
        IDLE,
        CHASE = 4,
        BURROWUP,
        BURROWDOWN,
        ATTACK1,
        ATTACK2,
        ATTACK3,
        ATTACK4,
        ATTACK5,
        JUMP,
        PREDASH,
        DASHING,
        ENDDASH,
        WARNNING,
        CIRCLEWARNNING,
        CIRCLEWARNNING1,
        RECTWARNNING,
        RECTWARNNINGFORDASH,
        PREATTACK,
        ATTACKING,
        ATTACKEND,
    };

    /// The monster has been activated.
    void OnStart(PlayerLogic& player, MonsterLogic& self);
    /// Once each battle tick.
    void Update();
    /// The flinch at a hit. It is only a clip: the state goes on.
    void Hit();

    MonsterState CurrentState() const { return m_StateMachine.Current(); }
    void TranslateState(MonsterState state) { m_StateMachine.TranslateState(state); }
    /// The rest time of the last roll is over.
    bool IsTimeToChangeAction() const;
    /// What the monster does when it has idled long enough. Unless overridden, it attacks again.
    virtual void RandomAction() { Attack(); }

    void PlayClip(int clip);
    /// Turns at once to face the hero.
    void UpdateMonsterAngle();
    void Walk();
    void Chase();
    /// Lands a blow if the hero is in the cone in front.
    void Strike();

    MonsterLogic& Self() const { return *m_Self; }
    MonsterWeaponBase& Weapon() const;
    Node& PlayerUnit() const;

protected:
    /// Whole seconds, both included.
    struct RestRange {
        int least;
        int most;
    };

    /// Adds the states, the idle one first.
    virtual void Init() = 0;
    /// Enters the first state of the attack chain.
    virtual void Attack() = 0;
    virtual void OnSkillUpdate() {}

    template <class State, class... Args>
    void AddState(MonsterState id, Args&&... args) {
        m_StateMachine.AddState(id, std::make_unique<State>(*this, std::forward<Args>(args)...));
    }
    void AddScript(MonsterState id, AttackScript script);
    /// For a script: a call of one of the weapon's hooks.
    std::function<void()> Use(void (MonsterWeaponBase::*hook)()) const;

    void StartActionTimer(RestRange rest);
    bool RollAttack() const;
    /// Sets off for a spot that it will not reach before the action timer runs out.
    void StartWalk();
    /// The usual roll: a new action timer, then an attack or a walk.
    void RollAction(RestRange rest);
    /// The direction to a random spot of the room that is at least `dis` away, or to the farthest one found.
    Vec3 GetRotateAngle(float dis) const;

private:
    void ForceToAttack();
    void StepForward(float speed);
    void TurnTowardTarget();
    Vec3 TowardHero() const;
    void CheckHitAniEndReturnToIdle();

    MonsterLogic* m_Self = nullptr;
    Handle<PlayerLogic> mainplayer;
    StateMachine<MonsterState> m_StateMachine;
    bool StartToAI = false;
    float actRestTme = 0;
    double lastActTime = 0;
    Quat targetRotation = kIdentity;
    /// The clip to go back to after a flinch.
    int CurrentAniIndex = MonsterClip::kIdle;
};

using MonsterState = AIBase::MonsterState;

} // namespace Kavren
