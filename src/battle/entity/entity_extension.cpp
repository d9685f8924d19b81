/*
 * Leads the different ways of showing an entity to one call on the entity system. The type id
 * finds a row, the row gives the template's path, and the record's own id becomes the entity's id.
 * An effect first gets its record made here.
 */
#include "battle/entity/entity_extension.h"

#include "battle/entity/effect.h"
#include "shell/assets/asset_utility.h"
#include "shell/assets/row_lookup.h"
#include "shell/tables/asset_rows.h"

namespace Kavren::EntityExtension {

namespace {
int s_SerialId = 0;
}

int GenerateSerialId() {
    // Decrements before returning, so 0, the id of a default-made record, is not given out.
    return --s_SerialId;
}

Entity* GetGameEntity(int entityId) {
    // The cast is unchecked: whatever is found under the id must derive from `Entity`.
    return static_cast<Entity*>(GameEntry::Entity().Find(entityId));
}

Entity* ShowEntity(const EntityClass& logic, std::string_view group, std::shared_ptr<EntityData> data) {
    const DREntity* row = FindRowOrLog<DREntity>(data->m_TypeId);
    if (!row)
        return nullptr;
    return &ShowEntity(logic, group, AssetUtility::GetEntityAsset(row->SubFolder, row->AssetName),
                       std::move(data));
}

Entity& ShowEntity(const EntityClass& logic, std::string_view group, const std::string& assetPath,
                   std::shared_ptr<EntityData> data) {
    // Read beforehand, because `data` is moved from in the call below and the order of evaluating
    // arguments is not fixed.
    const int id = data->m_Id;
    return static_cast<Entity&>(GameEntry::Entity().Show(id, logic, assetPath, group, std::move(data)));
}

Entity* ShowEffect(int typeId, float keepTime, Vec3 position, Quat rotation, int ownId) {
    return ShowSpecialEffect<Effect>(
        std::make_shared<EffectData>(typeId, keepTime, position, rotation, ownId));
}

} // namespace Kavren::EntityExtension
