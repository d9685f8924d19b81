/*
 * Sends a boomerang and a hook out and brings them back, each with a flag that tells the two legs
 * apart. The boomerang homes on its thrower's present position, while the hook backs along its own
 * line to where it started. The hook also moves its boss between states, and frees the hero in
 * OnHide, so that each way of ending passes through the same release.
 */
#include "monsters/bullets/returning_bullets.h"

#include "battle/hero/player_logic.h"
#include "monsters/ai/ai_base.h"
#include "monsters/bullets/bullet_buffs.h"
#include "monsters/monster_logic.h"
#include "platform/core/time.h"

namespace Kavren {

namespace {

/// Longer than the room's diagonal. One that was thrown from inside a wall has met nothing by then.
constexpr float kLongestThrow = 19;

constexpr float kHookSpeed = 30;
constexpr float acceleratedSpeed = 10;
constexpr float BackSpeed = -20;
constexpr float ChainLength = 1;
constexpr float kReleaseDistance = 3;

} // namespace

void Bullet4018::init(const Aim&) {
    IsReturn = false;
    CurrentPos = Flat(Position());
}

void Bullet4018::Step() {
    if (!IsReturn) {
        MoveForward();
        // Age times speed gives the length of the throw, since the speed stays constant: at speed
        // 10 it turns after 1.9 seconds.
        IsReturn = existTime * speed > kLongestThrow;
    } else {
        // Without a thrower, CurrentPos keeps its last value and the boomerang still has somewhere
        // to go.
        if (const MonsterLogic* thrower = Owner())
            CurrentPos = thrower->Position();
        if (distance(Position(), CurrentPos) <= 0.25f) {
            Hide();
            return;
        }
        GetNode().SetPosition(MoveTowards(Position(), CurrentPos, speed * Time::kFixedStep));
    }

    const Contact ahead = RayDetection(0.25f);
    // Unlike other bullets it outlives its hit, and bites for as long as it touches.
    if (ahead.hero)
        HurtPlayer();
    if (ahead.hero || ahead.what == Met::Wall || ahead.what == Met::Block) {
        IsReturn = true;
        ShowHitEffect(2, Position());
    }
}

void Bullet5003::OnShow(const std::shared_ptr<ShowData>& data) {
    BulletBase::OnShow(data);
    oriPos = Position();
    IsBack = false;
    EachLength = 0;
    speed = kHookSpeed;
    m_Player = nullptr;
}

void Bullet5003::OnHide() {
    GetNode().Require("Chain").DestroyChildren();
    if (m_Player)
        m_Player->RemoveBuff(MonsterBulletBuff5003::kId);
    // A hook that has turned back has already sent ATTACKEND from FlyOut. One that is hidden
    // before that must send it here, or the boss would not be told that the throw is over.
    if (MonsterLogic* boss = IsBack ? nullptr : Owner())
        boss->m_AI->TranslateState(MonsterState::ATTACKEND);
}

void Bullet5003::Step() {
    MonsterLogic* boss = Owner();
    if (!boss)
        Hide();
    else if (IsBack)
        Haul(*boss);
    else
        FlyOut(*boss);
    // OnHide has cleared the chain by then, and fitting it again would hang new links on a hidden
    // hook.
    if (IsShown())
        FitChain();
}

void Bullet5003::FlyOut(MonsterLogic& boss) {
    speed += acceleratedSpeed * Time::kFixedStep;
    MoveForward();
    const Contact ahead = RayDetection(1);
    if (ahead.hero) {
        HurtPlayer();
        m_Player = ahead.hero;
        m_Player->AddBuff(std::make_shared<MonsterBulletBuff5003>(*m_Player));
    }
    if (ahead.hero || ahead.what == Met::Wall || distance(Position(), oriPos) > kLongestThrow) {
        IsBack = true;
        // A negative speed makes MoveForward go backwards while the hook keeps facing outwards.
        speed = BackSpeed;
        boss.m_AI->TranslateState(MonsterState::ATTACKEND);
    }
}

void Bullet5003::Haul(MonsterLogic& boss) {
    MoveForward();
    if (m_Player)
        m_Player->GetNode().SetPosition(Flat(Position()));
    // The speed is negative here, so the sum runs below zero and is compared by its absolute
    // value.
    EachLength += speed * Time::kFixedStep;
    if (std::abs(EachLength) <= ChainLength)
        return;
    EachLength = 0;
    // Tested only once per unit hauled, so the hook lets go at the first such check within 3 units
    // of its start.
    if (distance(Position(), oriPos) > kReleaseDistance)
        return;
    // Comes before Hide, whose OnHide leaves this state alone because IsBack is set.
    if (m_Player)
        boss.m_AI->TranslateState(MonsterState::ATTACK);
    Hide();
}

void Bullet5003::FitChain() {
    Node& chain = GetNode().Require("Chain");
    // Rounded up, so 2.3 units take three links, at 0, 1 and 2 behind the hook.
    const int links = static_cast<int>(std::ceil(distance(Position(), oriPos) / ChainLength));
    while (chain.ChildCount() > links)
        chain.Child(chain.ChildCount() - 1).Destroy();
    while (chain.ChildCount() < links) {
        const float depth = static_cast<float>(chain.ChildCount()) * ChainLength;
        Node& link = GetNode().Require("Link").Clone(&chain);
        link.SetLocalPosition(-kForward * depth);
        link.SetActive(true);
    }
}

} // namespace Kavren
