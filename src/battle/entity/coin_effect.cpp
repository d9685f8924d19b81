/*
 * Moves a coin from its drop to the hero. `OnShow` resets the state, `Init` then sets the owner
 * and plays the drop, and `OnUpdate` waits for `CheckPointPassed` before it flies. On arrival the
 * coin only fires an event, and `ActorEntityFactory` hides it later.
 */
#include "battle/entity/coin_effect.h"

#include "battle/actor_entity_factory.h"
#include "platform/core/random.h"
#include "platform/scene/animator.h"
#include "platform/scene/trail_renderer.h"
#include "platform/tween/tween.h"
#include "shell/game_entry.h"

namespace Kavren {

namespace {
constexpr float kFlightSpeed = 15;
constexpr float kCollectDistance = 0.75f;
} // namespace

void CoinEffect::OnShow(const std::shared_ptr<ShowData>& data) {
    Effect::OnShow(data);
    m_Ani = &GetNode().Require<Animator>();
    m_Ani->SetEnabled(false);
    // The base `OnShow` has just switched the trails on; they stay off until the flight.
    for (TrailRenderer* trail : trs)
        trail->SetEnabled(false);
    m_Owner = nullptr;
    StartToMove = false;
}

void CoinEffect::Init(Node& owner) {
    m_Owner = &owner;
    const Vec3 spot = GetNode().TransformPoint(Heading(static_cast<float>(Random::Engine().Range(0, 360))));
    Tween::Jump(GetNode(), spot, 2, 1, 0.5f);
    const auto play = [this](int state) {
        return [this, state] {
            m_Ani->SetEnabled(true);
            m_Ani->SetStateIndex(state);
        };
    };
    Sequence(*this).Wait(0.3f).Call(play(0)).Wait(0.9f).Call(play(1));
}

// Does not call `Effect::OnUpdate`, so a keep time has no effect on a coin.
void CoinEffect::OnUpdate(float, float realElapseSeconds) {
    if (!m_Owner || !(StartToMove || ActorEntityFactory::CheckPointPassed))
        return;
    if (!StartToMove)
        ResetTrail();
    // Once set, the flight goes on even if the next wave clears `CheckPointPassed`, and the trails
    // are not reset again.
    StartToMove = true;

    const Vec3 toOwner = m_Owner->Position() - Position();
    // At 60 frames a second one step is 15 / 60 = 0.25, well inside the collecting distance.
    if (length(toOwner) > kCollectDistance)
        GetNode().Translate(Normalized(toOwner) * realElapseSeconds * kFlightSpeed);
    else
        GameEntry::Event().Fire(OnCoinEffectHideEvent{this});
}

} // namespace Kavren
