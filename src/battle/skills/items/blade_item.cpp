/*
 * Turns a blade around the hero and reports the first monster it touches. OnShow finds the hero
 * and clears the rest state, ResetPosition picks the starting side, and Advance then turns, moves
 * and tests for a hit on each update.
 */
#include "battle/skills/items/blade_item.h"

#include "battle/entity/entity_extension.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {

namespace {
constexpr float kOrbitRadius = 2;
constexpr float kDegreesPerSecond = 100;
constexpr float kReach = 0.25f;
constexpr float resetTime = 0.5f;
constexpr int kCutSound = 10036;
} // namespace

void BladeItem::OnShow(const std::shared_ptr<ShowData>& showData) {
    SkillItemBase::OnShow(showData);
    m_PlayerTransform = &EntityExtension::GetGameEntity(data->OwnerId)->GetNode();
    HasHurtPlayer = false;
    coolTime = 0;
}

void BladeItem::ResetPosition(Vec3 side) {
    dir = side;
    Follow();
    ResetTrail();
}

void BladeItem::Advance(float elapseSeconds, float) {
    if (!m_PlayerTransform)
        return;
    // At 100 degrees a second a full turn takes 3.6 s. Normalizing keeps rounding errors from
    // slowly changing the orbit's radius.
    dir = Normalized(Euler({0, elapseSeconds * kDegreesPerSecond, 0}) * dir);
    Follow();

    if (HasHurtPlayer) {
        coolTime += elapseSeconds;
        if (coolTime < resetTime)
            return;
        coolTime = 0;
        HasHurtPlayer = false;
    }
    // The hit test uses the hero's Position, not the DrawPosition that Follow uses for the visible
    // blade.
    if (MonsterLogic* monster =
            FirstMonsterWithin(m_PlayerTransform->Position() + dir * kOrbitRadius, kReach)) {
        SoundExtension::PlaySound(kCutSound);
        Report(*monster);
        ShowImpact(0.2f, Position());
        HasHurtPlayer = true;
    }
}

/// Around the hero as it is drawn, or the blade would judder while the hero walks.
void BladeItem::Follow() {
    GetNode().SetPosition(m_PlayerTransform->DrawPosition() + dir * kOrbitRadius);
}

} // namespace Kavren
