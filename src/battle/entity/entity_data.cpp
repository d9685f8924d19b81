/*
 * Gives a new record its serial id and passes its fields to an archive by name.
 */
#include "battle/entity/entity_data.h"

#include "battle/entity/entity_extension.h"
#include "platform/framework/record.h"

namespace Kavren {

EntityData::EntityData(int typeId, Vec3 position, Quat rotation)
    : m_Id(EntityExtension::GenerateSerialId()), m_TypeId(typeId), m_Position(position),
      m_Rotation(rotation) {}

void EntityData::Serialize(Archive& archive) {
    // The strings are the names used in the archive; changing one separates it from data already
    // saved.
    archive("m_name", m_name);
    archive("m_Id", m_Id);
    archive("m_TypeId", m_TypeId);
    archive("m_Position", m_Position);
    archive("m_Rotation", m_Rotation);
    archive("m_Scale", m_Scale);
}

} // namespace Kavren
