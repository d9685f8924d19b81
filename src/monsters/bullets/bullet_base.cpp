/*
 * Ages a monster's bullet, steps it at the pace chosen in its constructor, and gives its kinds the
 * tests for what they meet. Both engine callbacks lead to Advance, and the pace lets just one of
 * them through, so a bullet is not stepped twice for the same time. The tests sort colliders
 * through Classify into a Contact, and the kind then decides whether to hurt the hero, show an
 * effect or hide.
 */
#include "monsters/bullets/bullet_base.h"

#include "battle/battle_manager.h"
#include "battle/entity/entity_extension.h"
#include "battle/hero/player_logic.h"
#include "monsters/monster_logic.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "shell/game_entry.h"

namespace Kavren {

void BulletBase::OnShow(const std::shared_ptr<ShowData>& data) {
    Entity::OnShow(data);
    EntityType = Kavren::EntityType::EnemyBullet;
    _bulletData = DataAs<BulletData>();
    existTime = 0;
    speed = _bulletData->Speed;
    HasHurtPlayer = false;
}

void BulletBase::FixedUpdate() {
    if (m_Pace == Pace::EveryPhysicsStep)
        Advance(Time::kFixedStep);
}

void BulletBase::OnUpdate(float elapseSeconds, float) {
    if (m_Pace == Pace::EveryFrame && elapseSeconds > 0)
        Advance(elapseSeconds);
}

void BulletBase::Advance(float seconds) {
    if (BattleManager::GamePause)
        return;
    // Age grows before the test, so the tick that reaches HideTime hides the bullet without a last
    // Step.
    existTime += seconds;
    if (existTime >= HideTime)
        Hide();
    else
        Step();
}

void BulletBase::MoveForward() {
    GetNode().Translate(GetNode().Forward() * speed * Time::kFixedStep);
}

BulletBase::Contact BulletBase::Classify(const Collider& collider) {
    const Node& node = collider.GetNode();
    const std::string& tag = node.Tag();
    // A node tagged as the player but without a PlayerLogic falls through to Other, so Met::Hero
    // always comes with a set pointer.
    if (PlayerLogic* hero = tag == "Player" ? node.Get<PlayerLogic>() : nullptr)
        return {Met::Hero, hero};
    if (tag == "Wall")
        return {Met::Wall};
    if (tag == "Block")
        return {Met::Block};
    return {tag == "Road" ? Met::Road : Met::Other};
}

BulletBase::Contact BulletBase::RayDetection(const Node& from, float length) {
    const std::optional<RaycastHit> hit = Physics::Raycast(from.Position(), from.Forward(), length);
    // A miss leaves distance at 0, so callers must look at what was met before they use it.
    if (!hit)
        return {};
    Contact contact = Classify(*hit->Target);
    contact.normal = hit->Normal;
    contact.distance = hit->Distance;
    return contact;
}

BulletBase::Contact BulletBase::SweptDetection() const {
    for (const Collider* collider : Physics::OverlapSphere(Position(), 2)) {
        const Contact contact = Classify(*collider);
        // Skipping blocks is what lets the bullets that use this test fly over them. The first
        // match in overlap order wins, not the nearest.
        if (contact.what != Met::Block && contact.what != Met::Other &&
            IsInCotainsPoint(collider->WorldBounds()))
            return contact;
    }
    return {};
}

bool BulletBase::IsInCotainsPoint(const Bounds& bounds) const {
    // The coming step is sampled at four points: one of 0.4 units is tested 0.1, 0.2, 0.3 and 0.4
    // ahead.
    const Vec3 quarterStep = GetNode().Forward() * speed * Time::kFixedStep * 0.25f;
    for (const float quarters : {1.f, 2.f, 3.f, 4.f})
        if (bounds.Contains(Position() + quarterStep * quarters))
            return true;
    return false;
}

PlayerLogic* BulletBase::HeroWithin(float radius) const {
    for (const Collider* collider : Physics::OverlapSphere(Position(), radius))
        if (PlayerLogic* hero = Classify(*collider).hero)
            return hero;
    return nullptr;
}

MonsterLogic* BulletBase::Owner() const {
    return dynamic_cast<MonsterLogic*>(EntityExtension::GetGameEntity(_bulletData->OwnerId));
}

void BulletBase::HurtPlayer() {
    HasHurtPlayer = true;
    GameEntry::Event().Fire(PlayerUnderAttackEvent{_bulletData});
}

void BulletBase::ShowHitEffect(float keepTime, Vec3 position) const {
    EntityExtension::ShowEffect(_bulletData->BulletHitId, keepTime, position);
}

void BulletBase::HandleResult(float keepTime) {
    ShowHitEffect(keepTime, Position());
    Hide();
}

} // namespace Kavren
