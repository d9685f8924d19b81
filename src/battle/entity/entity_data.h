#pragma once

#include "platform/framework/entity_system.h"

#include <string>

namespace Kavren {

class Archive;

/// What an entity is shown with. The record belongs to that entity for as long as it is shown.
struct EntityData : ShowData {
    EntityData() = default;
    /// Takes a fresh serial id. `typeId` is a row of the Entity table.
    explicit EntityData(int typeId, Vec3 position = kZero, Quat rotation = kIdentity);

    void Serialize(Archive& archive);

    std::string m_name;
    int m_Id = 0;
    int m_TypeId = 0;
    Vec3 m_Position{0};
    Quat m_Rotation = kIdentity;
    /// Saved, but applied by nothing.
    Vec3 m_Scale{1};
};

struct EffectData : EntityData {
    static constexpr int kNoOwner = -1;

    EffectData(int typeId, float keepTime, Vec3 position, Quat rotation = kIdentity, int ownId = kNoOwner)
        : EntityData(typeId, position, rotation), m_KeepTime(keepTime), m_OwnId(ownId) {}

    /// Seconds of game time; 0 keeps it until it is hidden.
    float m_KeepTime;
    /// The entity that the invincibility shield follows.
    int m_OwnId;
};

} // namespace Kavren
