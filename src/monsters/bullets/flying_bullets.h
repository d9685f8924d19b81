#pragma once

#include "monsters/bullets/bullet_base.h"

#include <optional>

// The bullets that fly level until they hit or run out.
namespace Kavren {

/// Feels ahead with a short ray, and ends on the hero or on what stands in its way.
class StraightBullet : public BulletBase {
public:
    void OnShow(const std::shared_ptr<ShowData>& data) override;

protected:
    struct Flight {
        float life = 3;
        float ray = 0.25f;
        bool overBlocks = false;
        /// How many walls it bounces off.
        int rebounds = 0;
        /// In place of the weapon's.
        std::optional<float> speed{};
        float hitEffectTime = 0.2f;
        bool splashes = false;
    };

    explicit StraightBullet(Flight flight) : BulletBase(flight.life), m_Flight(flight) {}

private:
    void Step() override;
    void Burst();

    Flight m_Flight;
};

// clang-format off
struct Bullet3004 : StraightBullet { Bullet3004() : StraightBullet(Flight{}) {} };
struct Bullet3006 : StraightBullet { Bullet3006() : StraightBullet(Flight{}) {} };
struct Bullet3013 : StraightBullet { Bullet3013() : StraightBullet(Flight{}) {} };
struct Bullet4003 : StraightBullet { Bullet4003() : StraightBullet({.splashes = true}) {} };
struct Bullet4004 : StraightBullet {
    Bullet4004() : StraightBullet({.overBlocks = true, .splashes = true}) {}
};
struct Bullet4005 : StraightBullet { Bullet4005() : StraightBullet({.splashes = true}) {} };
struct Bullet4006 : StraightBullet {
    Bullet4006() : StraightBullet({.life = 5, .overBlocks = true, .rebounds = 1, .hitEffectTime = 2}) {}
};
struct Bullet5001 : StraightBullet {
    Bullet5001() : StraightBullet({.life = 2, .ray = 0.5f, .overBlocks = true, .hitEffectTime = 2}) {}
};
struct Bullet5003_1 : StraightBullet {
    Bullet5003_1() : StraightBullet({.life = 4, .overBlocks = true, .rebounds = 1, .speed = 7}) {}
};
// clang-format on

/// Too fast for a short ray: it tests the whole of its next step. It flies over blocks.
class SweepingBullet : public BulletBase {
protected:
    struct Flight {
        float life;
        float hitEffectTime;
    };

    explicit SweepingBullet(Flight flight) : BulletBase(flight.life), m_HitEffectTime(flight.hitEffectTime) {}

private:
    void Step() override;

    float m_HitEffectTime;
};

// clang-format off
struct Bullet4010 : SweepingBullet { Bullet4010() : SweepingBullet({.life = 3, .hitEffectTime = 0.2f}) {} };
struct Bullet4019 : SweepingBullet { Bullet4019() : SweepingBullet({.life = 2, .hitEffectTime = 2}) {} };
// clang-format on

/// A bolas: two balls that drift apart with a thread between them. Only the hero stops it.
class Bullet4012 final : public BulletBase {
public:
    Bullet4012() : BulletBase(3) {}

    void OnShow(const std::shared_ptr<ShowData>& data) override;

private:
    void Step() override;
};

/// A lance two units long that only the hero stops. The entity stays where it was cast; its first child
/// flies.
class Bullet4016 final : public BulletBase {
public:
    Bullet4016() : BulletBase(3) {}

    void OnHide() override;

private:
    void Step() override;
};

} // namespace Kavren
