/*
 * Hurts the hero from a fixed place, by a ray along the bullet's forward direction or by a radius
 * around it. HasHurtPlayer, reset on each show, guards the repeated tests in the ray, floor and
 * blast bullets. The stone instead settles everything in its first step, and on a miss spawns
 * straight bullets that carry its damage.
 */
#include "monsters/bullets/standing_bullets.h"

#include "battle/entity/entity_extension.h"
#include "battle/hero/player_logic.h"
#include "monsters/bullets/bullet_buffs.h"
#include "monsters/bullets/flying_bullets.h"
#include "platform/scene/animator.h"
#include "shell/assets/sound_extension.h"

#include <utility>

namespace Kavren {

namespace {
constexpr int kShard = 20053;
constexpr int kShatterSound = 20006;
constexpr int kSinkingClip = 1;
} // namespace

void RayBullet::Step() {
    if (HasHurtPlayer)
        return;
    if (const PlayerLogic* hero = RayDetection(m_Ray.length).hero) {
        HurtPlayer();
        ShowHitEffect(0.2f, m_Ray.effectOnHero ? hero->Position() : Position());
    }
}

float RayBullet::Reach() const {
    const Contact ahead = RayDetection(m_Ray.length);
    // A miss reports distance 0, so the full length stands in for it. With length 15 and a wall at
    // 6, the reach is 6.
    return ahead.what == Met::Nothing ? m_Ray.length : ahead.distance;
}

void Bullet4007::OnShow(const std::shared_ptr<ShowData>& data) {
    RayBullet::OnShow(data);
    // Fitted on show as well, so that the beam has its right length before the first step.
    FitBeam();
}

void Bullet4007::Step() {
    RayBullet::Step();
    FitBeam();
}

void Bullet4007::FitBeam() {
    const float reach = Reach();
    GetNode().Require("Beam").SetLocalScale({1, 1, reach});
    GetNode().Require("End").SetLocalPosition(kForward * reach);
}

void FloorBullet::Step() {
    // Life is the standing and sinking times together, so the ground spike starts to sink at 0.25
    // of its 0.45 seconds. The hurt test below still runs while it sinks.
    if (existTime >= m_Growth.stands)
        GetNode().Require<Animator>().SetStateIndex(kSinkingClip);
    if (HasHurtPlayer)
        return;
    if (PlayerLogic* hero = HeroWithin(m_Growth.radius)) {
        HurtPlayer();
        OnCaught(*hero);
    }
}

void Bullet4002::init(const Aim&) {
    SoundExtension::PlaySound(_bulletData->BulletHitSoundId);
}

void Bullet5001_1::OnCaught(PlayerLogic& hero) {
    hero.AddBuff(std::make_shared<MonsterBulletBuff5001>(hero));
}

void Bullet4009::Step() {
    if (!HasHurtPlayer && HeroWithin(0.75f))
        HurtPlayer();
}

void Bullet5002::OnShow(const std::shared_ptr<ShowData>& data) {
    BulletBase::OnShow(data);
    m_Landed = false;
}

void Bullet5002::Step() {
    // The exchange gives the old value, so only the first step after a show gets past this line.
    // The stone then just stays until its life ends.
    if (std::exchange(m_Landed, true))
        return;
    if (HeroWithin(0.75f))
        HurtPlayer();
    else
        Shatter();
}

void Bullet5002::Shatter() {
    SoundExtension::PlaySound(kShatterSound);
    // Eight shards, from 0 to 315 degrees. Each needs its own data, since the rotation differs and
    // a bullet keeps its rebound count there.
    for (int degrees = 0; degrees < 360; degrees += 45) {
        auto shard = std::make_shared<BulletData>(kShard, Position() + kUp, Euler({0, degrees, 0}));
        shard->AttackValue = _bulletData->AttackValue;
        shard->Speed = _bulletData->Speed;
        shard->BulletHitId = _bulletData->BulletHitId;
        EntityExtension::ShowBullet<Bullet3004>(std::move(shard));
    }
}

} // namespace Kavren
