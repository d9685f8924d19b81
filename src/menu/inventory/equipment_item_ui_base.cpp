/*
 * Fills the shared icon frame either from an equipment row, with its background and badge, or from
 * a plain currency icon.
 */
#include "menu/inventory/equipment_item_ui_base.h"

#include "menu/inventory/inventory_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"

namespace Kavren {

void EquipmentItemUIBase::Bind(Fields& fields) {
    fields.Required("m_SlotBackGround", m_SlotBackGround);
    fields.Required("ItemIcon", ItemIcon);
    fields.Required("m_jiaobiaoObj", m_jiaobiaoObj);
}

void EquipmentItemUIBase::Initialize(const DREquipment& dre) {
    m_SlotBackGround->Picture = InventoryManager::GetRarityBackground(dre);
    ItemIcon->Picture = InventoryManager::GetIcon(dre);
    m_jiaobiaoObj->SetActive(InventoryManager::HasCornerBadge(dre));
}

// Sets all three parts, so no background or badge remains if the same frame showed an item before.
void EquipmentItemUIBase::ShowCurrency(const Sprite* icon) {
    m_SlotBackGround->Picture = InventoryManager::GetPlainBackground();
    ItemIcon->Picture = icon;
    m_jiaobiaoObj->SetActive(false);
}

} // namespace Kavren
