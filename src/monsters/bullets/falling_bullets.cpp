/*
 * Steers lobbed and dropped bullets to a spot and ends them there with an effect. The lobbed ones
 * take their target in init and re-aim at it on each step through FlyToward, with a pitch that
 * shrinks as the distance does, which bends the path into an arc. The missile needs no target,
 * since it falls straight down from where it is shown.
 */
#include "monsters/bullets/falling_bullets.h"

#include "battle/entity/entity_extension.h"
#include "battle/hero/player_logic.h"
#include "monsters/bullets/bullet_effect.h"
#include "platform/core/time.h"
#include "shell/assets/sound_extension.h"

#include <algorithm>

namespace Kavren {

namespace {

constexpr int kLandingSound = 10015;
constexpr int kMissileSound = 10039;
constexpr int kMissileBlast = 20044;

/// Flies at `target` with the nose lifted by `pitch` degrees, and never past it.
void FlyToward(Node& node, Vec3 target, float pitch, float step) {
    // The way is measured before the nose is lifted, so the step is capped by the straight
    // distance to the target, not by the tilted path.
    const Vec3 way = target - node.Position();
    node.LookAlong(way);
    node.SetRotation(node.Rotation() * Euler({-pitch, 0, 0}));
    node.Translate(node.Forward() * std::min(step, length(way)));
}

float FractionLeft(float left, float whole) {
    // Capped at 1, which also covers a whole of 0 without dividing by it. With 5 left of 10 it
    // gives 0.5.
    return left < whole ? left / whole : 1;
}

} // namespace

void Bullet3012::init(const Aim& aim) {
    targetPos = aim.Target;
    distanceToTarget = distance(Position(), targetPos);
}

void Bullet3012::Step() {
    const Contact ahead = SweptDetection();
    if (ahead.hero)
        HurtPlayer();
    if (ahead.what != Met::Nothing) {
        Land(ahead.hero ? ahead.hero->Position() : Position());
        return;
    }

    const float left = distance(Position(), targetPos);
    // The lift stays at 42 degrees until 70% of the way is left, then eases off: at half way it is
    // 30, near the target almost 0.
    const float pitch = std::min(42.f, 60 * FractionLeft(left, distanceToTarget));
    FlyToward(GetNode(), targetPos, pitch, speed * Time::kFixedStep);
    if (left <= 0.5f)
        Land(Position());
}

void Bullet3012::Land(Vec3 position) {
    SoundExtension::PlaySound(kLandingSound);
    ShowHitEffect(2, {position.x, 0.1f, position.z});
    Hide();
}

void Bullet4017::init(const Aim& aim) {
    m_BulletEffect = aim.Marker;
    targetPos = aim.Target;
    // The top lies midway between start and target, 15 up: from x 0 to x 10 it is at x 5.
    temptargetPos = Flat(targetPos + Position()) / 2.f + kUp * 15.f;
    distanceToTarget = distance(Position(), temptargetPos);
    HasUpToTopest = false;
}

void Bullet4017::OnHide() {
    // Done on hide rather than on landing, so a shell that runs out of life also takes its mark
    // away. The handle is tested because the mark may already have gone.
    if (m_BulletEffect)
        m_BulletEffect->Hide();
}

void Bullet4017::Step() {
    const Contact ahead = RayDetection(1);
    if (ahead.hero)
        HurtPlayer();
    if (ahead.hero || ahead.what == Met::Road)
        HandleResult(2);
    else if (HasUpToTopest)
        Drop();
    else
        Climb();
}

void Bullet4017::Climb() {
    const float left = distance(Position(), temptargetPos);
    FlyToward(GetNode(), temptargetPos, 45 * FractionLeft(left, distanceToTarget), 10 * Time::kFixedStep);
    HasUpToTopest = left <= 0.2f;
}

void Bullet4017::Drop() {
    FlyToward(GetNode(), targetPos, 0, 20 * Time::kFixedStep);
    // Ends the fall by height should the ray not have reported the road.
    if (Position().y <= 0.5f)
        HandleResult(2);
}

void Bullet5004::Step() {
    GetNode().Translate(-kUp * 30.f * Time::kFrameSeconds);
    // The ray follows the node's forward direction, so it looks below only because the missile is
    // shown nose down.
    const Contact below = RayDetection(0.5f);
    if (below.hero) {
        HurtPlayer();
        Explode(below.hero->Position());
    } else if ((below.what != Met::Nothing && below.what != Met::Other) || Position().y <= 0) {
        Explode(Position());
    }
}

void Bullet5004::Explode(Vec3 position) {
    SoundExtension::PlaySound(kMissileSound);
    EntityExtension::ShowEffect(kMissileBlast, 0.5f, position + kUp * 0.5f);
    Hide();
}

} // namespace Kavren
