#pragma once

#include "menu/inventory/inventory_manager.h"
#include "shell/forms/ui_base.h"

namespace Kavren {

class CharacterEquipmentCtrl;
class EquipmentItemUIBase;
class Template;
class Text;

/// One owned item, in the bag or in a character slot. An accessory's red dot says that its upgrade can be
/// paid.
class EquipmentSlot final : public UIBase {
public:
    void Bind(Fields& fields) override;

    void StoreItem(InventoryManager::Item data);
    void Refresh();

    InventoryManager::Item m_InventoryItemData;

private:
    EquipmentItemUIBase* m_ItemUIBase = nullptr;
    Text* m_LvText = nullptr;
    Node* m_RedDotTrs = nullptr;
};

/// The bag of owned items. It has one slot for each, and lends those of worn items to the character panel.
class EquipmentInventoryCtrl final : public UIBase {
public:
    void Bind(Fields& fields) override;
    /// What was taken off since the bag was last shown goes back to its place in the order of creation.
    void OnEnable() override;

    void Initialize();
    /// With `show`, also opens the item's detail window.
    void CreateNewEquipment(InventoryManager::Item data, bool show);
    /// Moves the slots of worn items to the character, and those no longer worn to the end of the bag.
    void PlaceSlots();

private:
    void AddSlot(InventoryManager::Item data);
    void OpenDetails(int listId);
    void RefreshSlots();

    Node* EquipmentContainer = nullptr;
    Node* m_EmptyHint = nullptr;
    const Template* SlotPrefab = nullptr;
    const Template* m_EquipmentUIItemCtrl = nullptr;
    CharacterEquipmentCtrl* m_CharacterEquipmentCtrl = nullptr;

    /// By `ListId`.
    std::vector<EquipmentSlot*> EquipmentSlotList;
};

} // namespace Kavren
