/*
 * Ages an effect in game time and hides it once its keep time is reached.
 */
#include "battle/entity/effect.h"

#include "battle/entity/entity_extension.h"

namespace Kavren {

void Effect::OnShow(const std::shared_ptr<ShowData>& data) {
    Entity::OnShow(data);
    m_EffectData = DataAs<EffectData>();
    m_ElapseSeconds = 0;
}

void Effect::OnUpdate(float elapseSeconds, float) {
    m_ElapseSeconds += elapseSeconds;
    // Leaves before the following below, so a shield with a keep time of 0 stays where it was
    // shown.
    if (m_EffectData->m_KeepTime == 0)
        return;
    if (m_ElapseSeconds >= m_EffectData->m_KeepTime) {
        Hide();
    } else if (m_EffectData->m_TypeId == kInvincibleShield) {
        // Looked up by id each time, because the owner may be gone; the shield then stays where it
        // is.
        if (const Entity* owner = EntityExtension::GetGameEntity(m_EffectData->m_OwnId))
            GetNode().SetPosition(owner->GetNode().DrawPosition());
    }
}

} // namespace Kavren
