#pragma once

#include "battle/entity/entity_data.h"

namespace Kavren {

struct WeaponData;

/// One bullet of the hero or of a monster. It copies what it needs, so a later change of the weapon does not
/// reach a bullet in flight.
struct BulletData : EntityData {
    static constexpr int kNoOwner = -1;

    static std::shared_ptr<BulletData> GetBulletData(int typeId, const WeaponData& weapon, Vec3 pos,
                                                     Quat rotation, int ownerid = kNoOwner);
    using EntityData::EntityData;

    /// The entity id of the monster that fired it.
    int OwnerId = kNoOwner;
    float AttackValue = 0;
    float Speed = 0;
    bool ReboundEnable = false;
    bool PenetrateEnable = false;
    bool InteractEnable = false;
    int maxReboundCount = 0;
    int maxInteractCount = 0;
    int reboundCount = 0;
    int BulletHitId = 0;
    int BulletHitSoundId = 0;
};

} // namespace Kavren
