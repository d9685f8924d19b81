/*
 * Gives monsters their shared behaviour: waiting, choosing between an attack and a walk, moving,
 * turning and flinching. OnStart stores the two fighters and starts a delay, after which
 * ForceToAttack switches Update on. From then on the state machine drives the action, and the
 * movement methods steer the node toward targetRotation. The flinch is only a clip laid over the
 * current state, which it does not change.
 */
#include "monsters/ai/ai_base.h"

#include "battle/hero/player_logic.h"
#include "monsters/ai/states.h"
#include "monsters/monster_logic.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween.h"

namespace Kavren {

namespace {

constexpr float delay_time = 1;
/// The part of the remaining turn that each step makes.
constexpr float kTurnFraction = 5 * Time::kFixedStep;
// Bounds the search in GetRotateAngle, which might otherwise never find a point far enough away.
constexpr int kMostWanderDraws = 64;

Vec3 GetRamdonPosition() {
    return {Random::Engine().Range(-3.f, 3.f), 0, static_cast<float>(Random::Engine().Range(2, 12))};
}

} // namespace

void AIBase::OnStart(PlayerLogic& player, MonsterLogic& self) {
    m_Self = &self;
    mainplayer = &player;
    // Runs after both pointers are set, so that it can use them.
    Init();
    Tween::Delay(*this, delay_time, [this] { ForceToAttack(); });
}

void AIBase::AddScript(MonsterState id, AttackScript script) {
    AddState<AttackState>(id, std::move(script));
}

// The weapon is looked up when the hook is called, not when it is made, so a script can be set up
// before the weapon is there. The result must not outlive this object.
std::function<void()> AIBase::Use(void (MonsterWeaponBase::*hook)()) const {
    return [this, hook] { (Weapon().*hook)(); };
}

void AIBase::ForceToAttack() {
    if (!mainplayer)
        return;
    StartToAI = true;
    lastActTime = Time::Now();
    actRestTme = Random::Engine().Range(1.f, 2.5f);
    Attack();
}

void AIBase::Update() {
    if (!StartToAI)
        return;
    // The flinch check comes last, so it sees the clip that this frame's state and skill updates
    // have left.
    m_StateMachine.OnUpdate();
    OnSkillUpdate();
    CheckHitAniEndReturnToIdle();
}

void AIBase::Hit() {
    const MonsterState state = CurrentState();
    const bool attacking =
        state != MonsterState::IDLE && state != MonsterState::WALK && state != MonsterState::CHASE;
    const int clip = m_Self->m_animator->StateIndex();
    // A monster that is attacking keeps its clip. One already flinching is passed over too, or the
    // flinch would be stored as the clip to return to and would never end.
    if (attacking || clip == MonsterClip::kFlinch || m_Self->EntityType != EntityType::Enemy)
        return;
    CurrentAniIndex = clip;
    PlayClip(MonsterClip::kFlinch);
}

void AIBase::CheckHitAniEndReturnToIdle() {
    const Animator& animator = *m_Self->m_animator;
    // Above 1 the clip has played through once. If a state has set another clip meanwhile, that
    // one is left alone.
    if (animator.StateIndex() == MonsterClip::kFlinch && animator.NormalizedTime() > 1)
        PlayClip(CurrentAniIndex);
}

bool AIBase::IsTimeToChangeAction() const {
    return Time::Now() - lastActTime > actRestTme;
}

void AIBase::StartActionTimer(RestRange rest) {
    lastActTime = Time::Now();
    actRestTme = static_cast<float>(Random::Engine().Range(rest.least, rest.most + 1));
}

bool AIBase::RollAttack() const {
    return Random::Engine().Range(1, 100) <= m_Self->m_MonsterData->Weightiness;
}

// Needs the action timer set first: the walk's length is its time multiplied by its speed, so 3
// seconds at speed 2 ask for a point 6 away.
void AIBase::StartWalk() {
    targetRotation = LookRotation(GetRotateAngle(actRestTme * m_Self->m_MonsterData->runSpeed));
    TranslateState(MonsterState::WALK);
}

void AIBase::RollAction(RestRange rest) {
    // Started before the choice, because StartWalk reads the new time.
    StartActionTimer(rest);
    if (RollAttack())
        Attack();
    else
        StartWalk();
}

// Draws points until one is at least dis away, and settles for the farthest seen when none is.
// Only the direction is returned, so the walk does not stop at the point.
Vec3 AIBase::GetRotateAngle(float dis) const {
    const Vec3 position = Flat(m_Self->Position());
    Vec3 farthest = GetRamdonPosition() - position;
    for (int draw = 1; draw < kMostWanderDraws && length(farthest) < dis; ++draw) {
        const Vec3 candidate = GetRamdonPosition() - position;
        if (length(candidate) > length(farthest))
            farthest = candidate;
    }
    return Normalized(farthest);
}

void AIBase::PlayClip(int clip) {
    m_Self->m_animator->SetStateIndex(clip);
}

void AIBase::UpdateMonsterAngle() {
    m_Self->GetNode().LookAlong(TowardHero());
}

// Keeps to the heading that StartWalk chose, whereas Chase aims at the hero anew on each call.
// Both step along the present facing before turning, so the path bends gradually.
void AIBase::Walk() {
    StepForward(m_Self->m_MonsterData->runSpeed);
    TurnTowardTarget();
}

void AIBase::Chase() {
    StepForward(m_Self->m_MonsterData->ChaseSpeed);
    targetRotation = LookRotation(TowardHero(), targetRotation);
    TurnTowardTarget();
}

void AIBase::StepForward(float speed) {
    Node& node = m_Self->GetNode();
    node.Translate(Flat(node.Forward()) * speed * Time::Delta());
}

void AIBase::TurnTowardTarget() {
    Node& node = m_Self->GetNode();
    const Quat from = node.Rotation();
    // A quaternion and its negative are the same rotation; taking the nearer one makes the turn go
    // the short way round.
    const Quat to = dot(from, targetRotation) < 0 ? -targetRotation : targetRotation;
    // A lerp of two unit quaternions is shorter than 1, so it is normalised before it is used as a
    // rotation.
    node.SetRotation(glm::normalize(glm::lerp(from, to, kTurnFraction)));
}

/// Level, for nothing would bring a monster down again that had climbed after a hero who is dropping in.
Vec3 AIBase::TowardHero() const {
    return Flat(PlayerUnit().Position() - m_Self->Position());
}

// The distance is tested at the moment of the blow, so a hero who has left the area in time is not
// hit.
void AIBase::Strike() {
    if (m_Self->CheckInAttackArea(PlayerUnit()))
        Weapon().Attack(*mainplayer);
}

MonsterWeaponBase& AIBase::Weapon() const {
    return *m_Self->m_Weapon;
}

Node& AIBase::PlayerUnit() const {
    return mainplayer->GetNode();
}

} // namespace Kavren
