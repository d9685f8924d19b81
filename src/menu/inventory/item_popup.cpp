/*
 * Gives the item windows their common parts: a name, buttons that close, and helpers by which a
 * derived window fills itself. ItemWindow adds the fields for an item's picture, skill lines and
 * cost rows. ShowRow sets the table row and the name, while AddSkillLine and AddCostRow append a
 * new copy of a template at each call.
 */
#include "menu/inventory/item_popup.h"

#include "menu/inventory/equipment_item_ui_base.h"
#include "menu/inventory/inventory_material_item.h"
#include "menu/main/click_sound.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Kavren {

void ItemPopup::Bind(Fields& fields) {
    fields.Required("m_NameText", m_NameText);
    fields.Required("m_CloseButtons", m_CloseButtons);
}

void ItemPopup::Awake() {
    UIBase::Awake();
    for (Button* button : m_CloseButtons)
        OnClickWithSound(*button, [this] { Close(); });
}

// Closing destroys the node and does not hide it, so a window is instantiated anew for the next
// opening.
void ItemPopup::Close() {
    GetNode().Destroy();
}

void FragmentDescriptionUICtrl::Initialize(const DREquipment& equip) {
    m_NameText->SetText(equip.Name);
}

// The base call binds the name and the close buttons, which ShowRow and Awake use.
void ItemWindow::Bind(Fields& fields) {
    ItemPopup::Bind(fields);
    fields.Required("m_ItemUIBase", m_ItemUIBase);
    fields.Required("m_Enhance1Text", m_Enhance1Text);
    fields.Required("m_EffectText", m_EffectText);
    fields.Required("m_SkillDescriptionText", m_SkillDescriptionText);
    fields.Required("m_SkillDescriptionContent", m_SkillDescriptionContent);
    fields.Required("m_MaterialItem", m_MaterialItem);
    fields.Required("m_MaterialItemContent", m_MaterialItemContent);
}

// Only the address of the row is kept, so the row has to outlive the window.
void ItemWindow::ShowRow(const DREquipment& equipment) {
    m_DRequipment = &equipment;
    m_ItemUIBase->Initialize(equipment);
    m_NameText->SetText(InventoryManager::GetItemName(equipment));
}

void ItemWindow::AddSkillLine(const std::string& text) {
    m_SkillDescriptionText->Instantiate(m_SkillDescriptionContent).GetInChildren<Text>()->SetText(text);
}

// The new row is still blank. The caller has to call Initialize on it with the equipment and the
// needed type.
InventoryMaterialItem& ItemWindow::AddCostRow() {
    return m_MaterialItem->Instantiate(m_MaterialItemContent).Require<InventoryMaterialItem>();
}

} // namespace Kavren
