/*
 * Moves a hero's bullet one physics step at a time. Each step ages the bullet, looks for a monster
 * or a wall near it, and moves it if it is still shown. A monster hit fires an event and may hide
 * the bullet; a wall turns it and uses up one bounce.
 */
#include "battle/weapon/bullet_logic.h"

#include "battle/battle_manager.h"
#include "monsters/monster_logic.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "shell/game_entry.h"

namespace Kavren {

namespace {
constexpr float kLife = 2;
constexpr float kSearchRadius = 2;
constexpr float kWallRay = 1.2f;
} // namespace

void BulletLogic::OnShow(const std::shared_ptr<ShowData>& data) {
    Entity::OnShow(data);
    EntityType = Kavren::EntityType::PlayerBullet;
    _bulletData = DataAs<BulletData>();
    existTime = 0;
}

void BulletLogic::FixedUpdate() {
    // A pause also stops the ageing, so the bullet keeps its remaining life.
    if (BattleManager::GamePause)
        return;
    existTime += Time::kFixedStep;
    if (existTime >= kLife) {
        Hide();
        return;
    }
    RayDetection();
    // A hit may just have hidden the bullet. After a bounce, Forward is already the new direction.
    if (IsShown())
        GetNode().Translate(GetNode().Forward() * _bulletData->Speed * Time::kFixedStep);
}

void BulletLogic::RayDetection() {
    const Vec3 position = Position();
    const Vec3 forward = GetNode().Forward();
    const Vec3 quarterStep = forward * _bulletData->Speed * Time::kFixedStep * 0.25f;
    for (Collider* collider : Physics::OverlapSphere(position, kSearchRadius)) {
        const Node& node = collider->GetNode();
        if (node.Tag() != "Monster" || !IsInCotainsPoint(collider->WorldBounds(), position, quarterStep))
            continue;
        if (auto* monster = node.Get<MonsterLogic>()) {
            GameEntry::Event().Fire(ApplyDamageEvent{monster, BulletHit{_bulletData->BulletHitId, -forward}});
            Interact();
        }
        return;
    }

    if (_bulletData->reboundCount >= _bulletData->maxReboundCount)
        return;
    const std::optional<RaycastHit> hit = Physics::Raycast(position, forward, kWallRay);
    if (hit && hit->Target->GetNode().Tag() == "Wall")
        ReboundWall(hit->Normal);
}

bool BulletLogic::IsInCotainsPoint(const Bounds& bounds, Vec3 position, Vec3 step) const {
    // Testing eight points a quarter step apart makes it harder for a fast bullet to jump over a
    // thin monster. If a step is 0.4 long, they run from 0.4 behind to 0.3 ahead; the point at 0.4
    // is where the next step starts.
    for (int k = -4; k < 4; ++k)
        if (bounds.Contains(position + static_cast<float>(k) * step))
            return true;
    return false;
}

void BulletLogic::Interact() {
    // A bullet with a jump to spend looks for another monster within no distance at all, finds none and ends.
    const bool hasJump = _bulletData->maxInteractCount > 0;
    if (hasJump || !_bulletData->PenetrateEnable)
        Hide();
}

void BulletLogic::ReboundWall(Vec3 normal) {
    // A forward of (0.6, 0, 0.8) on a wall with normal (0, 0, -1) becomes (0.6, 0, -0.8).
    GetNode().LookAlong(glm::reflect(GetNode().Forward(), normal));
    ++_bulletData->reboundCount;
}

} // namespace Kavren
