#pragma once

#include "monsters/bullets/bullet_base.h"

// The bullets that stay where they are put. Each hurts at most once, and lasts its time whether it does or
// not.
namespace Kavren {

/// Hurts a hero who is in its line with nothing in between.
class RayBullet : public BulletBase {
protected:
    struct Ray {
        float life;
        float length;
        /// Else the hit effect shows where the ray starts.
        bool effectOnHero = false;
    };

    explicit RayBullet(Ray ray) : BulletBase(ray.life), m_Ray(ray) {}

    void Step() override;
    /// How far the ray gets.
    float Reach() const;

private:
    Ray m_Ray;
};

// clang-format off
struct Bullet4011 : RayBullet { Bullet4011() : RayBullet({.life = 3, .length = 3}) {} };
// clang-format on

/// The beam. It is drawn only as far as it gets, so that cover looks like cover.
class Bullet4007 final : public RayBullet {
public:
    Bullet4007() : RayBullet({.life = 0.5f, .length = 15, .effectOnHero = true}) {}

    void OnShow(const std::shared_ptr<ShowData>& data) override;

private:
    void Step() override;
    void FitBeam();
};

/// Comes out of the floor, stands for a while and goes back in, dangerous all the time.
class FloorBullet : public BulletBase {
protected:
    struct Growth {
        float stands;
        float sinks;
        float radius;
    };

    explicit FloorBullet(Growth growth) : BulletBase(growth.stands + growth.sinks), m_Growth(growth) {}

    virtual void OnCaught(PlayerLogic& /*hero*/) {}

private:
    void Step() final;

    Growth m_Growth;
};

/// The ground spike.
class Bullet4002 final : public FloorBullet {
public:
    Bullet4002() : FloorBullet({.stands = 0.25f, .sinks = 0.2f, .radius = 0.5f}) {}

    void init(const Aim& aim) override;
};

/// The thistle trap, which holds the hero that it catches.
class Bullet5001_1 final : public FloorBullet {
public:
    Bullet5001_1() : FloorBullet({.stands = 2, .sinks = 1, .radius = 0.75f}) {}

private:
    void OnCaught(PlayerLogic& hero) override;
};

/// The blast of a monster that blows itself up.
class Bullet4009 final : public BulletBase {
public:
    Bullet4009() : BulletBase(1) {}

    void init(const Aim& /*aim*/) override { ShowHitEffect(2, Position()); }

private:
    void Step() override;
};

/// The Titan's stone. It lands either on the hero, or on the floor, where it throws out a ring of shards.
class Bullet5002 final : public BulletBase {
public:
    Bullet5002() : BulletBase(2) {}

    void OnShow(const std::shared_ptr<ShowData>& data) override;

private:
    void Step() override;
    void Shatter();

    bool m_Landed = false;
};

} // namespace Kavren
