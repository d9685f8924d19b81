/*
 * Fills the cards shown for an opened box. Bind collects the scene fields, each level calling its
 * base first, and Initialize then writes the picture, name and detail line, so Bind has to come
 * before Initialize.
 */
#include "menu/boxes/reward_cards.h"

#include "menu/inventory/equipment_item_ui_base.h"
#include "menu/inventory/inventory_manager.h"
#include "menu/inventory/skill_enhance_item.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "shell/forms/texts.h"

#include <fmt/core.h>

namespace Kavren {

void RewardCard::Bind(Fields& fields) {
    ItemPopup::Bind(fields);
    fields.Required("m_ItemUIBase", m_ItemUIBase);
    fields.Required("m_DetailText", m_DetailText);
}

void OrnamentsRewardItemUICtrl::Bind(Fields& fields) {
    RewardCard::Bind(fields);
    fields.Required("m_SkillEnhanceItem", m_SkillEnhanceItem);
    fields.Required("m_DescriptionContainer", m_DescriptionContainer);
}

void OrnamentsRewardItemUICtrl::Initialize(const DREquipment& dre, const InventoryItemData& data) {
    m_ItemUIBase->Initialize(dre);
    m_NameText->SetText(InventoryManager::GetItemName(dre));
    // A prefix description of "Attack" with a BaseValue of 12 gives "Attack 12%".
    m_DetailText->SetText(fmt::format("{} {}%", InventoryManager::GetPreFixDescription(dre), data.BaseValue));
    SkillEnhanceItem::ListBonuses(data, *m_SkillEnhanceItem, *m_DescriptionContainer);
}

void EquipmentRewardItemUICtrl::Initialize(const DREquipment& dre, int fragcount) {
    m_ItemUIBase->Initialize(dre);
    m_NameText->SetText(InventoryManager::GetFragmentName(dre));
    m_DetailText->SetText(fmt::format("x{}", fragcount));
}

// There is no table row for parts, so m_ItemUIBase stays untouched here and the name comes from a
// translation key.
void MaterialRewardItemUICtrl::Initialize(int count) {
    m_NameText->SetText(Translate("Common.Material"));
    m_DetailText->SetText(fmt::format("x{}", count));
}

} // namespace Kavren
