/*
 * Moves three kinds of skill object and decides when each one ends. Once per unpaused frame the
 * base class calls Advance, which looks for a monster, wall or floor and otherwise moves the
 * object or lets it wait. A monster that is found is passed to Report first; HandleResult then
 * shows the effect at the place of impact and hides the object, so it strikes at most one monster.
 */
#include "battle/skills/items/strike_items.h"

#include "battle/entity/entity_extension.h"
#include "monsters/monster_logic.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "shell/assets/sound_extension.h"

#include <algorithm>

namespace Kavren {

namespace {

constexpr float kMeteorSpeed = 30;
constexpr int kMeteorBurstSound = 10039;

constexpr float kGrenadeSpeed = 5;
constexpr float kGrenadeBurstHeight = 0.5f;
constexpr int kGrenadeSound = 10054;

constexpr float kMineSlideSeconds = 1;
constexpr float kMineLife = 30;
constexpr float kMineReach = 0.5f;

} // namespace

void Skill16Item::OnShow(const std::shared_ptr<ShowData>& showData) {
    SkillItemBase::OnShow(showData);
    SoundExtension::PlaySound(kFallSound);
}

// The ray is cast before the step, so whatever is already within 1.5 below ends the fall without
// another move. The step is a fixed length, not scaled by the frame's time.
void Skill16Item::Advance(float, float) {
    const Obstacle below = RayDetection(-kUp, 1.5f);
    if (below.Monster) {
        Report(*below.Monster);
        HandleResult(below.Monster->Position());
    } else if (below.IsWallOrFloor || Position().y < 0) {
        // Beyond the walls there is scenery but no floor for the ray to find.
        HandleResult(Position());
    } else {
        GetNode().Translate(-kUp * kMeteorSpeed * Time::kFixedStep);
    }
}

void Skill16Item::HandleResult(Vec3 position) {
    SoundExtension::PlaySound(kMeteorBurstSound);
    // Only x and z come from the impact. The height is fixed at 0.1, so the burst lies just above
    // the floor even when the monster's position is higher.
    EntityExtension::ShowEffect(data->HitEffectId, 1, {position.x, 0.1f, position.z});
    Hide();
}

void Skill24Item::OnShow(const std::shared_ptr<ShowData>& showData) {
    SkillItemBase::OnShow(showData);
    distanceToTarget = distance(Position(), data->TargetPos);
    // The first ray is cast before the first move, and must not point at the far end of the room.
    GetNode().LookAlong(Flat(data->TargetPos - Position()));
}

void Skill24Item::Advance(float, float) {
    const Obstacle ahead = RayDetection(GetNode().Forward(), 1);
    if (ahead.Monster) {
        Report(*ahead.Monster);
        HandleResult(ahead.Monster->Position() - kUp * 0.5f);
    } else if (ahead.IsWallOrFloor) {
        HandleResult(Position() + kUp * 0.2f);
    } else {
        Fly();
    }
}

/// It aims above its target, the less the nearer it is, which bends the flight into an arc.
void Skill24Item::Fly() {
    Node& node = GetNode();
    const float remaining = distance(Position(), data->TargetPos);
    // The lift stays at its cap of 42 degrees until less than seven tenths of the throw remain.
    // For a throw of 4 it is 42 down to a distance of 2.8, 30 at 2 and 6 at 0.4.
    const float lift = std::min(60 * std::min(1.f, remaining / distanceToTarget), 42.f);
    node.LookAlong(data->TargetPos - Position());
    node.SetRotation(node.Rotation() * Euler({-lift, 0, 0}));
    // The step is never longer than what remains, so the grenade cannot overshoot its target.
    node.Translate(node.Forward() * std::min(kGrenadeSpeed * Time::kFixedStep, remaining));
    if (Position().y <= kGrenadeBurstHeight)
        HandleResult(Position());
}

void Skill24Item::HandleResult(Vec3 position) {
    SoundExtension::PlaySound(kGrenadeSound);
    ShowImpact(2, position);
    Hide();
}

void Skill26Item::OnShow(const std::shared_ptr<ShowData>& showData) {
    SkillItemBase::OnShow(showData);
    b_StartToDetect = false;
    // The mine's life begins here, so the second spent sliding counts towards its 30.
    m_currentTime = 0;
    Tween::Move(GetNode(), data->TargetPos, kMineSlideSeconds).OnComplete([this] { b_StartToDetect = true; });
}

void Skill26Item::Advance(float, float realElapseSeconds) {
    m_currentTime += realElapseSeconds;
    // Time is checked before targets: a mine that expires in this frame reports nobody, even with
    // a monster in reach.
    if (m_currentTime >= kMineLife) {
        HandleResult();
    } else if (MonsterLogic* monster =
                   b_StartToDetect ? FirstMonsterWithin(Position(), kMineReach) : nullptr) {
        Report(*monster);
        HandleResult();
    }
}

void Skill26Item::HandleResult() {
    ShowImpact(0.2f, Position());
    Hide();
}

} // namespace Kavren
