/*
 * Offers to turn fragments into a new item. Initialize shows the range the main value can fall in,
 * a line for the still unknown power and the fragment cost. A click then checks the price and the
 * room, takes the fragments, announces the new item and the changed stack, and closes the window.
 */
#include "menu/inventory/compose_ui_item_ctrl.h"

#include "menu/inventory/inventory_material_item.h"
#include "menu/main/click_sound.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/forms/texts.h"
#include "shell/game_entry.h"
#include "shell/sdk/sdk_manager.h"

#include <fmt/core.h>

namespace Kavren {

void ComposeUIItemCtrl::Bind(Fields& fields) {
    ItemWindow::Bind(fields);
    fields.Required("m_ComposeButton", m_ComposeButton);
}

void ComposeUIItemCtrl::Initialize(const DREquipment& equipment) {
    ShowRow(equipment);
    m_Enhance1Text->SetText(fmt::format("{} : +{} ~ {}", InventoryManager::GetPreFixDescription(equipment),
                                        equipment.MinValue, equipment.MaxValue));
    // The skills are rolled when the item is made, so there is nothing definite to list yet.
    AddSkillLine(Translate("Inventory.UnknownPower"));
    AddCostRow().Initialize(equipment, nullptr, InventoryUpgradeNeededType::Fragment);
    OnClickWithSound(*m_ComposeButton, [this] { OnClickComposeButton(); });
}

void ComposeUIItemCtrl::OnClickComposeButton() {
    const DREquipment& row = *m_DRequipment;
    // This test also fails when there is no stack, which is why the stack can be used below
    // without a null check.
    if (!InventoryManager::CanCompose(row)) {
        SdkManager::CreateWarnText("Not Enough Bits");
        return;
    }
    // Checked before any fragment is taken, so a refusal here costs nothing.
    if (!InventoryManager::CheckRoomForItem())
        return;
    const InventoryManager::Stack stack = InventoryManager::GetFragmentData(row.Id);
    stack->Amount -= InventoryManager::GetComposeCost(row);
    GameEntry::Event().Fire(OnCreateNewInventoryEvent{InventoryManager::GetNewInventoryData(row), true});
    GameEntry::Event().Fire(OnFragmentChangeEvent::Create(stack));
    Close();
    SdkManager::LogAppEvent("equipCombine");
}

} // namespace Kavren
