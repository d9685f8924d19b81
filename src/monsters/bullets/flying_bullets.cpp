/*
 * Moves level bullets forward on each physics step and ends them on a hit, with the differences
 * between kinds held in small Flight settings. Straight bullets move and then feel ahead, while
 * sweeping ones test the coming step before they take it. The bolas and the lance react to the
 * hero alone and otherwise fly until their life runs out.
 */
#include "monsters/bullets/flying_bullets.h"

#include "platform/core/time.h"
#include "platform/scene/particle_system.h"
#include "platform/tween/tween.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {

namespace {
constexpr int kSplashSound = 10047;
}

void StraightBullet::OnShow(const std::shared_ptr<ShowData>& data) {
    BulletBase::OnShow(data);
    // Must follow the base call, which sets the speed from the bullet's data.
    speed = m_Flight.speed.value_or(speed);
}

void StraightBullet::Step() {
    MoveForward();
    const Contact ahead = RayDetection(m_Flight.ray);
    if (ahead.hero) {
        HurtPlayer();
        Burst();
    } else if (ahead.what == Met::Wall && _bulletData->reboundCount < m_Flight.rebounds) {
        // With one rebound allowed, the first wall mirrors the heading about its normal and the
        // second bursts the bullet.
        ++_bulletData->reboundCount;
        GetNode().LookAlong(glm::reflect(GetNode().Forward(), ahead.normal));
    } else if (ahead.what == Met::Wall || (ahead.what == Met::Block && !m_Flight.overBlocks)) {
        Burst();
    }
}

void StraightBullet::Burst() {
    if (m_Flight.splashes)
        SoundExtension::PlaySound(kSplashSound);
    HandleResult(m_Flight.hitEffectTime);
}

void SweepingBullet::Step() {
    const Contact ahead = SweptDetection();
    if (ahead.hero)
        HurtPlayer();
    if (ahead.hero || ahead.what == Met::Wall)
        HandleResult(m_HitEffectTime);
    else
        MoveForward();
}

void Bullet4012::OnShow(const std::shared_ptr<ShowData>& data) {
    BulletBase::OnShow(data);
    Node& balls = GetNode().Require("Ani");
    ParticleSystem& thread = GetNode().Require("Line").Require<ParticleSystem>();
    const auto spread = [&balls, &thread](float t) {
        balls.Child(0).SetLocalPosition(kRight * (-0.75f * t));
        balls.Child(1).SetLocalPosition(kRight * (0.75f * t));
        thread.StartSize = 0.51f * t;
    };
    // Set at once, so a bullet shown again does not start with the last spread. At t = 1 the balls
    // are 1.5 apart.
    spread(0);
    Tween::Run(*this, 1, spread);
}

void Bullet4012::Step() {
    if (HeroWithin(1)) {
        HurtPlayer();
        Hide();
    } else {
        MoveForward();
    }
}

void Bullet4016::OnHide() {
    // Only the child has moved, so it must go back to the entity for the next show to start at the
    // casting point.
    GetNode().Child(0).SetLocalPosition(kZero);
}

void Bullet4016::Step() {
    Node& lance = GetNode().Child(0);
    lance.Translate(lance.Forward() * speed * Time::kFixedStep);
    if (RayDetection(lance, 2).hero) {
        HurtPlayer();
        HandleResult(0.2f);
    }
}

} // namespace Kavren
