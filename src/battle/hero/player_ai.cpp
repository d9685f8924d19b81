/*
 * Gives the hero its five states. Entering one picks a clip index on the current model. The
 * drop-in and the attack also count time in OnStay: the first leaves for IDLE by itself, the
 * second goes on firing until TranslateState is called from outside. The states reach the hero
 * through owner.Self, so its animator must be set before a state is entered and its gun before the
 * attack ticks.
 */
#include "battle/hero/player_ai.h"

#include "battle/entity/entity_extension.h"
#include "battle/hero/player_animator.h"
#include "battle/hero/player_logic.h"
#include "battle/weapon/weapon.h"
#include "platform/core/time.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween.h"

namespace Kavren {

namespace {

constexpr int kLandingEffect = 40010;

/// A state that does no more than play its clip.
class PoseState : public StateTemplate<PlayerAI> {
public:
    PoseState(PlayerAI& behaviour, int stateIndex) : StateTemplate(behaviour), m_StateIndex(stateIndex) {}

    void OnEnter() override { owner.Self.m_playerAnimator->ani->SetStateIndex(m_StateIndex); }

private:
    int m_StateIndex;
};

class SpawnStatePlayerAI final : public PoseState {
public:
    explicit SpawnStatePlayerAI(PlayerAI& behaviour) : PoseState(behaviour, -1) {}

    void OnEnter() override {
        PoseState::OnEnter();
        // The state object is made once but may be entered more than once, so its clock starts
        // over here.
        countTime = 0;
        PlayerLogic& hero = owner.Self;
        const Vec3 ground = Flat(hero.Position());
        // The slide takes 0.2 s of the 1.5 s that this state lasts. The point is captured by
        // value, since the callback runs after OnEnter has returned.
        Tween::Move(hero.GetNode(), ground, 0.2f).SetEase(Ease::OutQuint).OnComplete([&hero, ground] {
            EntityExtension::ShowEffect(kLandingEffect, 2, ground);
            hero.m_PlayerSkillController.ResetSkillTrailRenderer();
        });
    }

    void OnStay() override {
        countTime += Time::Delta();
        if (countTime >= 1.5f)
            owner.TranslateState(PlayerAI::PlayerState::IDLE);
    }

private:
    float countTime = 0;
};

class AttackStatePlayerAI final : public PoseState {
public:
    explicit AttackStatePlayerAI(PlayerAI& behaviour) : PoseState(behaviour, 2) {}

    void OnEnter() override {
        PoseState::OnEnter();
        transTime = 0;
        AttackInterval = 0;
        firstAttack = true;
    }

    void OnStay() override {
        transTime += Time::kFixedStep;
        // Nothing is fired in the first 0.2 s after each entry, so a very short stop gets no shot
        // off.
        if (static_cast<double>(transTime) < 0.2)
            return;
        Weapon& gun = *owner.Self.m_Weapon;
        if (firstAttack)
            gun.Attack();
        firstAttack = false;
        AttackInterval += Time::kFixedStep;
        // The sum must exceed the interval and the remainder is dropped: after a reset, the next
        // shot comes on the first tick whose total is above it.
        if (AttackInterval > gun._weaponData->AttackInterval) {
            gun.Attack();
            AttackInterval = 0;
        }
    }

private:
    float transTime = 0;
    float AttackInterval = 0;
    bool firstAttack = true;
};

} // namespace

PlayerAI::PlayerAI(PlayerLogic& self) : Self(self) {
    m_StateMachine.AddState(PlayerState::IDLE, std::make_unique<PoseState>(*this, 0));
    m_StateMachine.AddState(PlayerState::SPAWN, std::make_unique<SpawnStatePlayerAI>(*this));
    m_StateMachine.AddState(PlayerState::WALK, std::make_unique<PoseState>(*this, 1));
    m_StateMachine.AddState(PlayerState::ATTACK, std::make_unique<AttackStatePlayerAI>(*this));
    m_StateMachine.AddState(PlayerState::DEAD, std::make_unique<PoseState>(*this, 3));
}

void PlayerAI::Update() {
    if (StartToAI)
        m_StateMachine.OnUpdate();
}

} // namespace Kavren
