/*
 * Fills the bag with one slot for each fragment stack whose row is not an accessory, and keeps the
 * amounts and red dots current. Initialize builds the slots from the stacks that InventoryManager
 * holds, so those must be loaded first. From then on the slots live in FragmentList, and both
 * OnFragmentChangeEvent and showing the bag refresh them all. Slots hold a pointer to their table
 * row and ask InventoryManager for the amount at each refresh, so no count is kept here. A click
 * on a slot opens the compose window for its row.
 */
#include "menu/inventory/fragment_inventory_ctrl.h"

#include "menu/inventory/capacity_bar.h"
#include "menu/inventory/compose_ui_item_ctrl.h"
#include "menu/inventory/equipment_item_ui_base.h"
#include "menu/inventory/inventory_manager.h"
#include "menu/main/click_sound.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "shell/profile/profile.h"

namespace Kavren {

namespace {
/// The tutorial of this chapter points at the first slot.
constexpr int kComposeGuide = 2;
} // namespace

void FragmentSlot::Bind(Fields& fields) {
    fields.Required("m_ItemUIBase", m_ItemUIBase);
    fields.Required("m_Capacity", m_Capacity);
    fields.Required("m_RedDotTrs", m_RedDotTrs);
    fields.Required("m_ComposeUIItemCtrl", m_ComposeUIItemCtrl);
}

void FragmentSlot::StoreItem(const DREquipment& drequip) {
    m_DRequipment = &drequip;
    m_ItemUIBase->Initialize(drequip);
    OnClickWithSound(GetNode().Require<Button>(), [this] { OnClickSlot(); });
    Refresh();
}

void FragmentSlot::Refresh() {
    const DREquipment& row = *m_DRequipment;
    // The stack is used without a null check, because every row has one after loading. An amount
    // of 0 is still a stack.
    m_Capacity->ShowPieces(InventoryManager::GetFragmentData(row.Id)->Amount,
                           InventoryManager::GetComposeCost(row));
    m_RedDotTrs->SetActive(InventoryManager::CanCompose(row));
}

void FragmentSlot::OnClickSlot() {
    m_ComposeUIItemCtrl->Instantiate(&Scene::Require("InventoryPanel"))
        .Require<ComposeUIItemCtrl>()
        .Initialize(*m_DRequipment);
}

void FragmentInventoryCtrl::Bind(Fields& fields) {
    fields.Required("FragmentContainer", FragmentContainer);
    fields.Required("SlotPrefab", SlotPrefab);
}

void FragmentInventoryCtrl::OnEnable() {
    RefreshSlots();
    // While this value is 0 the slots stay in the order in which they were built, so the first one
    // does not move.
    if (ProfileReader::GetGlobalData(Constant::Numbered(Constant::Game::Guide, kComposeGuide)) == 0)
        return;
    InventoryManager::SortFragmentsOrder();
    // Attaching the slots again in list order brings the new sorting into the container. Stacks of
    // accessories are in the list too but have no slot, hence the lookup with find.
    for (const InventoryManager::Stack& stack : InventoryManager::m_FragmentDataList) {
        if (const auto slot = FragmentList.find(stack->Id); slot != FragmentList.end())
            slot->second->GetNode().SetParent(*FragmentContainer);
    }
}

void FragmentInventoryCtrl::Initialize() {
    for (const InventoryManager::Stack& stack : InventoryManager::m_FragmentDataList) {
        const DREquipment& row = InventoryManager::RowOf(stack->Id);
        if (InventoryManager::IsAccessory(row))
            continue;
        Node& node = SlotPrefab->Instantiate(FragmentContainer);
        node.SetName("FragmentSlotItem");
        FragmentList[row.Id] = &node.Require<FragmentSlot>();
        FragmentList[row.Id]->StoreItem(row);
    }
    GameEntry::Event().Subscribe<OnFragmentChangeEvent>(this, [this](const auto&) { RefreshSlots(); });
}

void FragmentInventoryCtrl::RefreshSlots() {
    for (const auto& [id, slot] : FragmentList)
        slot->Refresh();
}

} // namespace Kavren
