#pragma once

#include "battle/entity/entity.h"

namespace Kavren {

/// Shows entities by their rows. Each show is complete when the call returns, and is announced afterwards by
/// a `ShowEntitySuccessEvent`. A type id without a row is logged as an error and gives null.
namespace EntityExtension {
/// -1, -2, -3 and so on, never the same twice in one process.
int GenerateSerialId();
Entity* GetGameEntity(int entityId);

/// From the template that the Entity table names for the data's type id.
Entity* ShowEntity(const EntityClass& logic, std::string_view group, std::shared_ptr<EntityData> data);
/// From a template that no row names.
Entity& ShowEntity(const EntityClass& logic, std::string_view group, const std::string& assetPath,
                   std::shared_ptr<EntityData> data);

template <class Logic>
Logic* ShowBullet(std::shared_ptr<EntityData> data) {
    return static_cast<Logic*>(ShowEntity(EntityClass::Of<Logic>(), "Bullet", std::move(data)));
}
/// An effect with a logic of its own: a coin, a marker, an arrow.
template <class Logic>
Logic* ShowSpecialEffect(std::shared_ptr<EntityData> data) {
    return static_cast<Logic*>(ShowEntity(EntityClass::Of<Logic>(), "Effect", std::move(data)));
}
Entity* ShowEffect(int typeId, float keepTime, Vec3 position, Quat rotation = kIdentity,
                   int ownId = EffectData::kNoOwner);
} // namespace EntityExtension

} // namespace Kavren
