/*
 * Builds the states of the monsters that fight from a distance. They differ in what comes before
 * the shot: a walk, a leap, a warning, a burrow or nothing. The shot itself is a cue in a script
 * that calls the weapon's Attack hook, so the weapon decides what is fired. Where a chain switches
 * the collider off, a later state's entry has to switch it on again.
 */
#include "monsters/ai/ranged_families.h"

#include "monsters/ai/states.h"
#include "monsters/monster_logic.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace Kavren {

using enum AIBase::MonsterState;

namespace {
constexpr float kWarningTime = 1.5f;
constexpr void (MonsterWeaponBase::*kShoot)() = &MonsterWeaponBase::Attack;
} // namespace

void WanderingShooter::Init() {
    AddState<IdleState>(IDLE, m_Timing.idle);
    AddState<RunState>(WALK);
    AddScript(ATTACK, {.clip = MonsterClip::kAttack,
                       .facesHero = true,
                       .cues = {{m_Timing.shotAt, Use(kShoot)}},
                       .endAt = m_Timing.endAt});
}

void AI3013::Init() {
    AddState<IdleState>(IDLE, 2.f);
    AddScript(JUMP, {.clip = MonsterClip::kMove, .onEnter = [this] { Jump(); }, .endAt = 1, .next = ATTACK});
    // The leap's script has no exit action, so the collider comes back here, on entering the state
    // that follows.
    AddScript(ATTACK, {.clip = MonsterClip::kAttack,
                       .onEnter = [this] { Self().m_Collider->SetEnabled(true); },
                       .cues = {{0.2f, Use(kShoot)}},
                       .endAt = 0.9f});
}

// A failed roll leaves the monster in the idle state without entering it anew, so its idle count
// stays full. After a rest of 3 s it rolls again at once, not 2 s later.
void AI3013::RandomAction() {
    StartActionTimer({2, 3});
    if (RollAttack())
        Attack();
}

// The hero's x is read at take-off, so he can leave the line during the flight.
void AI3013::Jump() {
    Self().m_Collider->SetEnabled(false);
    const Vec3 landing{PlayerUnit().Position().x, 0, static_cast<float>(Random::Engine().Range(3, 14))};
    Tween::Jump(Self().GetNode(), landing, 4, 1, 1);
}

void WarnedShooter::Init() {
    AddState<IdleState>(IDLE, 0.5f);
    AddState<RunState>(WALK);
    AddState<WariningState>(WARNNING, &MonsterWeaponBase::CreateWarnning, kWarningTime, ATTACK);

    // The warning leads to ATTACK in either case. With a wind-up, ATTACK plays that and the shot
    // moves to ATTACK1: for AI4010 it comes 1.5 + 0.15 + 0.2 = 1.85 s after the warning begins;
    // for AI4007, 1.5 + 0.1 = 1.6 s.
    const bool windsUp = m_Timing.windUp > 0;
    if (windsUp)
        AddScript(ATTACK, {.clip = MonsterClip::kAttack, .endAt = m_Timing.windUp, .next = ATTACK1});
    AddScript(windsUp ? ATTACK1 : ATTACK, {.clip = windsUp ? 4 : MonsterClip::kAttack,
                                           .cues = {{m_Timing.shotAt, Use(kShoot)}},
                                           .endAt = m_Timing.endAt});
}

void AI4017::Init() {
    AddState<IdleState>(IDLE, 1.f);
    AddState<RunState>(WALK);
    AddState<WariningState>(CIRCLEWARNNING, &MonsterWeaponBase::CreateCircleWarnning, kWarningTime, ATTACK);
    AddScript(ATTACK, {.clip = MonsterClip::kAttack, .cues = {{0.2f, Use(kShoot)}}, .endAt = 0.95f});
}

// For AI4002 the shot comes 2 + 0.75 + 0.11 = 2.86 s after it starts to dig.
void Burrower::Init() {
    AddState<IdleState>(IDLE, 2.f, IdleState::Counts::AtOnce);
    AddScript(BURROWDOWN, {.clip = MonsterClip::kMove,
                           .onEnter = [this] { Self().m_Collider->SetEnabled(false); },
                           .endAt = m_Timing.underground,
                           .next = BURROWUP});
    AddScript(BURROWUP, {.clip = MonsterClip::kAttack,
                         .facesHero = true,
                         .onEnter = [this] { Burrow(); },
                         .endAt = 0.75f,
                         .next = ATTACK});
    // Turns again, because BURROWUP faces the hero before its entry action moves the monster.
    AddScript(ATTACK,
              {.clip = 4, .facesHero = true, .cues = {{0.11f, Use(kShoot)}}, .endAt = m_Timing.endAt});
}

// Moves before the collider returns, so the monster cannot be hit at the spot where it went down.
void Burrower::Burrow() {
    Self().GetNode().SetPosition(MonsterLogic::GetRamdonPosition());
    Self().m_Collider->SetEnabled(true);
}

void AI4004::Init() {
    AddState<IdleState>(IDLE, 1.f, IdleState::Counts::AtOnce);
    AddScript(ATTACK, {.clip = MonsterClip::kAttack, .cues = {{0.3f, Use(kShoot)}}, .endAt = 1.05f});
}

void AI4019::Init() {
    AddState<IdleState>(IDLE, 2.f, IdleState::Counts::AtOnce);
    // The warning makes the only turn; the shot, 1.8 s after it begins, keeps that heading.
    AddState<WariningState>(WARNNING, &MonsterWeaponBase::CreateLineWarnning, kWarningTime, ATTACK);
    AddScript(ATTACK, {.clip = MonsterClip::kAttack, .cues = {{0.3f, Use(kShoot)}}, .endAt = 1.05f});
}

} // namespace Kavren
