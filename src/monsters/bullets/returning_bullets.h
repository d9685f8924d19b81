#pragma once

#include "monsters/bullets/bullet_base.h"

// The bullets that come back to the monster that threw them.
namespace Kavren {

/// A boomerang. It turns back at whatever it meets, and can hurt on both ways. If its thrower has gone, it
/// returns to where the thrower was last seen.
class Bullet4018 final : public BulletBase {
public:
    Bullet4018() : BulletBase(kLongestLife) {}

    void init(const Aim& aim) override;

private:
    void Step() override;

    bool IsReturn = false;
    Vec3 CurrentPos{0};
};

/// The Butcher's hook. It drags the hero that it catches back to the boss, whose states it drives while it is
/// out. However it ends, it lets go.
class Bullet5003 final : public BulletBase {
public:
    Bullet5003() : BulletBase(kLongestLife) {}

    void OnShow(const std::shared_ptr<ShowData>& data) override;
    void OnHide() override;

private:
    void Step() override;
    void FlyOut(MonsterLogic& boss);
    void Haul(MonsterLogic& boss);
    /// One link for each unit between the hook and where it was thrown from.
    void FitChain();

    Vec3 oriPos{0};
    bool IsBack = false;
    /// The way since it last passed a link.
    float EachLength = 0;
    Handle<PlayerLogic> m_Player;
};

} // namespace Kavren
