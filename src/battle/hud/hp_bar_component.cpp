/*
 * Creates each bar from the template that fits the actor, under one shared root, and keeps plain
 * pointers to the live ones, which LateUpdate walks to move them. The list does not keep a bar
 * alive, so whatever destroys a bar must also take its pointer off the list.
 */
#include "battle/hud/hp_bar_component.h"

#include "battle/entity/entity.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"

namespace Kavren {

void HPBarComponent::Bind(Fields& fields) {
    fields.Required("m_PlayerHPBarItemTemplate", m_PlayerHPBarItemTemplate);
    fields.Required("m_EnemyHPBarItemTemplate", m_EnemyHPBarItemTemplate);
    fields.Required("m_BossEnemyHPBarItemTemplate", m_BossEnemyHPBarItemTemplate);
    fields.Required("m_HPBarInstanceRoot", m_HPBarInstanceRoot);
}

void HPBarComponent::LateUpdate() {
    for (HPBarItem* bar : m_ActiveHPBarItems)
        bar->Refresh();
}

HPBarItem& HPBarComponent::ShowHPBar(Entity& entity) {
    // An actor that is neither the player nor a boss keeps this look.
    const Template* look = m_EnemyHPBarItemTemplate;
    if (entity.EntityType == EntityType::Player)
        look = m_PlayerHPBarItemTemplate;
    else if (entity.EntityType == EntityType::BossEnemy)
        look = m_BossEnemyHPBarItemTemplate;

    HPBarItem& bar = look->Instantiate(m_HPBarInstanceRoot).Require<HPBarItem>();
    m_ActiveHPBarItems.push_back(&bar);
    bar.Init(entity);
    return bar;
}

HPBarItem* HPBarComponent::GetHPBar(int ownerId) const {
    for (HPBarItem* bar : m_ActiveHPBarItems)
        if (bar->OwnerId() == ownerId)
            return bar;
    return nullptr;
}

void HPBarComponent::HideHPBar(int ownerId) {
    if (HPBarItem* bar = GetHPBar(ownerId)) {
        // The pointer has to go before the node does, or the next LateUpdate would refresh a
        // destroyed bar.
        std::erase(m_ActiveHPBarItems, bar);
        bar->GetNode().Destroy();
    }
}

void HPBarComponent::HideAllHPBar() {
    m_ActiveHPBarItems.clear();
    m_HPBarInstanceRoot->DestroyChildren();
}

} // namespace Kavren
