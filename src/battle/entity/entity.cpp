/*
 * Places an entity by its data on each show and restarts its trails. `OnInit` has to gather the
 * trails first, since `OnShow` walks that list.
 */
#include "battle/entity/entity.h"

#include "platform/scene/trail_renderer.h"
#include "shell/game_entry.h"

namespace Kavren {

void Entity::OnInit() {
    trs = GetNode().GetAllInChildren<TrailRenderer>();
}

void Entity::OnShow(const std::shared_ptr<ShowData>& data) {
    m_EntityData = std::static_pointer_cast<EntityData>(data);
    Node& node = GetNode();
    node.SetName("[Entity " + std::to_string(Id()) + "]");
    node.SetLocalPosition(m_EntityData->m_Position);
    node.SetLocalRotation(m_EntityData->m_Rotation);
    // Comes after the move, so that no trail stretches from the previous place.
    ResetTrail();
}

void Entity::Hide() {
    GameEntry::Entity().Hide(*this);
}

void Entity::ResetTrail() {
    for (TrailRenderer* trail : trs) {
        trail->SetEnabled(true);
        trail->Clear();
    }
}

} // namespace Kavren
