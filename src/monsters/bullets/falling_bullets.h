#pragma once

#include "monsters/bullets/bullet_base.h"

// The bullets that come down on a spot.
namespace Kavren {

/// Lobbed in a low arc, over blocks, to where the hero stood.
class Bullet3012 final : public BulletBase {
public:
    Bullet3012() : BulletBase(kLongestLife, Pace::EveryFrame) {}

    void init(const Aim& aim) override;

private:
    void Step() override;
    void Land(Vec3 position);

    Vec3 targetPos{0};
    float distanceToTarget = 0;
};

/// A mortar shell: it climbs out of sight and drops on its marker.
class Bullet4017 final : public BulletBase {
public:
    Bullet4017() : BulletBase(kLongestLife) {}

    void init(const Aim& aim) override;
    void OnHide() override;

private:
    void Step() override;
    void Climb();
    void Drop();

    Handle<Bullet4017Effect> m_BulletEffect;
    Vec3 targetPos{0};
    /// The top of its flight, and how far that was at the start.
    Vec3 temptargetPos{0};
    float distanceToTarget = 0;
    bool HasUpToTopest = false;
};

/// The Queen's missile, which is shown high above its marker, nose down.
class Bullet5004 final : public BulletBase {
public:
    Bullet5004() : BulletBase(kLongestLife, Pace::EveryFrame) {}

private:
    void Step() override;
    void Explode(Vec3 position);
};

} // namespace Kavren
