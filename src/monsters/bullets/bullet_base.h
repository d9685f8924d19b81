#pragma once

#include "battle/entity/entity.h"
#include "battle/weapon/bullet_data.h"
#include "monsters/bullets/aim.h"

namespace Kavren {

class MonsterLogic;
class PlayerLogic;

/// A monster's bullet. It ages and steps unless the battle is paused, and goes at the end of its life. Its
/// kind says how it moves and what it meets, with the tests that are given here.
class BulletBase : public Entity {
public:
    void OnShow(const std::shared_ptr<ShowData>& data) override;
    /// Right after the show of a bullet that a skill has fired.
    virtual void init(const Aim& /*aim*/) {}

    void FixedUpdate() final;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) final;

protected:
    /// For the kinds that end by landing or coming back, should that ever fail to happen.
    static constexpr float kLongestLife = 12;

    enum class Pace { EveryPhysicsStep, EveryFrame };
    enum class Met { Nothing, Hero, Wall, Block, Road, Other };
    struct Contact {
        Met what = Met::Nothing;
        /// Set when it is the hero.
        PlayerLogic* hero = nullptr;
        // Of a ray.
        Vec3 normal{0};
        float distance = 0;
    };

    explicit BulletBase(float life, Pace pace = Pace::EveryPhysicsStep) : HideTime(life), m_Pace(pace) {}

    virtual void Step() = 0;

    /// One step's way along its forward direction.
    void MoveForward();
    /// The nearest thing in front of `from`.
    static Contact RayDetection(const Node& from, float length);
    Contact RayDetection(float length) const { return RayDetection(GetNode(), length); }
    /// The hero, a wall or the road, if the next step would take it inside their bounds.
    Contact SweptDetection() const;
    PlayerLogic* HeroWithin(float radius) const;
    /// Null once the monster that fired it has gone.
    MonsterLogic* Owner() const;

    void HurtPlayer();
    void ShowHitEffect(float keepTime, Vec3 position) const;
    /// Ends it with its hit effect.
    void HandleResult(float keepTime);

    std::shared_ptr<BulletData> _bulletData;
    float existTime = 0;
    float speed = 0;
    bool HasHurtPlayer = false;

private:
    static Contact Classify(const Collider& collider);
    bool IsInCotainsPoint(const Bounds& bounds) const;
    void Advance(float seconds);

    float HideTime;
    Pace m_Pace;
};

} // namespace Kavren
