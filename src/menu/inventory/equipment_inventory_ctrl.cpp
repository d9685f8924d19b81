/*
 * Keeps one slot per owned item and moves it between the bag and the character panel. Initialize
 * makes the slots from InventoryManager's items, places them, and then listens for changes that
 * affect levels or red dots. A slot's position in EquipmentSlotList is its id: its button opens
 * the detail window with that id. Slots share their item with InventoryManager, so a refresh only
 * has to read it again.
 */
#include "menu/inventory/equipment_inventory_ctrl.h"

#include "menu/inventory/character_equipment_ctrl.h"
#include "menu/inventory/equipment_item_ui_base.h"
#include "menu/inventory/equipment_ui_item_ctrl.h"
#include "menu/main/click_sound.h"
#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/game_entry.h"

namespace Kavren {

namespace {
constexpr Vec2 kWornSize{128};

// Both anchors at the middle of the target and a zero offset centre the slot there.
void PlaceInCharacterSlot(Node& slot, Node& target) {
    slot.SetParent(target);
    RectTransform& rect = *slot.GetRect();
    rect.AnchorMin = rect.AnchorMax = Vec2(0.5f);
    rect.SetSize(kWornSize);
    rect.SetAnchoredPosition(Vec2(0));
}
} // namespace

void EquipmentSlot::Bind(Fields& fields) {
    fields.Required("m_ItemUIBase", m_ItemUIBase);
    fields.Required("m_LvText", m_LvText);
    fields.Required("m_RedDotTrs", m_RedDotTrs);
}

void EquipmentSlot::StoreItem(InventoryManager::Item data) {
    m_InventoryItemData = std::move(data);
    // Reads the member, because the parameter has just been moved from.
    m_ItemUIBase->Initialize(InventoryManager::RowOf(m_InventoryItemData->ItemId));
    Refresh();
}

void EquipmentSlot::Refresh() {
    m_LvText->SetText("Lv." + std::to_string(m_InventoryItemData->Level));
    // Main items never show the dot, since CanUpgradeAccessory is false for them.
    m_RedDotTrs->SetActive(InventoryManager::CanUpgradeAccessory(*m_InventoryItemData));
}

void EquipmentInventoryCtrl::Bind(Fields& fields) {
    fields.Required("EquipmentContainer", EquipmentContainer);
    fields.Required("m_EmptyHint", m_EmptyHint);
    fields.Required("SlotPrefab", SlotPrefab);
    fields.Required("m_EquipmentUIItemCtrl", m_EquipmentUIItemCtrl);
    fields.Required("m_CharacterEquipmentCtrl", m_CharacterEquipmentCtrl);
}

// Attaches every slot that is not worn again, in list order, even if it is already in the bag.
// Skipping those would leave returned slots at the end.
void EquipmentInventoryCtrl::OnEnable() {
    for (EquipmentSlot* slot : EquipmentSlotList) {
        if (!slot->m_InventoryItemData->IsOn)
            slot->GetNode().SetParent(*EquipmentContainer);
    }
    RefreshSlots();
}

void EquipmentInventoryCtrl::Initialize() {
    for (const auto& [key, item] : InventoryManager::m_InventoryItemDic)
        AddSlot(item);
    PlaceSlots();
    GameEntry::Event().Subscribe<OnInventoryDataChangeEvent>(this, [this](const auto&) { RefreshSlots(); });
    GameEntry::Event().Subscribe<OnMaterialChangerEvent>(this, [this](const auto&) { RefreshSlots(); });
}

// The new slot is the last in the list, so its id is the size less one. The hint can go without a
// count, as the bag has just gained a child.
void EquipmentInventoryCtrl::CreateNewEquipment(InventoryManager::Item data, bool show) {
    AddSlot(std::move(data));
    m_EmptyHint->SetActive(false);
    if (show)
        OpenDetails(static_cast<int>(EquipmentSlotList.size()) - 1);
}

// A slot that is already in the bag is left alone, so only those coming back from the character
// change their place.
void EquipmentInventoryCtrl::PlaceSlots() {
    for (EquipmentSlot* slot : EquipmentSlotList) {
        Node& node = slot->GetNode();
        if (Node* target = m_CharacterEquipmentCtrl->SlotOf(*slot->m_InventoryItemData))
            PlaceInCharacterSlot(node, *target);
        else if (node.Parent() != EquipmentContainer)
            node.SetParent(*EquipmentContainer);
    }
    // Counted after all moves. The hint therefore also shows when every owned item is worn.
    m_EmptyHint->SetActive(EquipmentContainer->ChildCount() == 0);
}

void EquipmentInventoryCtrl::AddSlot(InventoryManager::Item data) {
    Node& node = SlotPrefab->Instantiate(EquipmentContainer);
    node.SetName("EquipmentSlotItem");
    // Taken before the push, so it equals the index the slot is about to get. The button keeps
    // this number, so removing or reordering list entries would make it open the wrong item.
    const int listId = static_cast<int>(EquipmentSlotList.size());
    OnClickWithSound(node.Require<Button>(), [this, listId] { OpenDetails(listId); });
    EquipmentSlotList.push_back(&node.Require<EquipmentSlot>());
    EquipmentSlotList.back()->StoreItem(std::move(data));
}

// Each call makes a new window. The id goes along with the item because the window's put-on and
// take-off events name the slot by it.
void EquipmentInventoryCtrl::OpenDetails(int listId) {
    m_EquipmentUIItemCtrl->Instantiate(&Scene::Require("InventoryPanel"))
        .Require<EquipmentUIItemCtrl>()
        .Initialize(EquipmentSlotList[listId]->m_InventoryItemData, listId);
}

void EquipmentInventoryCtrl::RefreshSlots() {
    for (EquipmentSlot* slot : EquipmentSlotList)
        slot->Refresh();
}

} // namespace Kavren
