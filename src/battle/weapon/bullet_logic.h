#pragma once

#include "battle/entity/entity.h"
#include "battle/weapon/bullet_data.h"

namespace Kavren {

/// A bullet of the hero. It flies straight on the physics step, reports the monsters that it meets, and
/// bounces off walls as often as its gun allows.
class BulletLogic final : public Entity {
public:
    void OnShow(const std::shared_ptr<ShowData>& data) override;
    void FixedUpdate() override;

private:
    void RayDetection();
    bool IsInCotainsPoint(const Bounds& bounds, Vec3 position, Vec3 step) const;
    void Interact();
    void ReboundWall(Vec3 normal);

    std::shared_ptr<BulletData> _bulletData;
    float existTime = 0;
};

} // namespace Kavren
