#pragma once

#include "menu/inventory/inventory_manager.h"
#include "menu/inventory/item_popup.h"

namespace Kavren {

/// The detail window of an owned item, where it is upgraded, put on and taken off.
class EquipmentUIItemCtrl final : public ItemWindow {
public:
    void Bind(Fields& fields) override;

    void Initialize(InventoryManager::Item data, int id);

private:
    void SetUpMaterialItem();
    void SetUpSkillDescription();
    void UpdataEquipmentData();

    void OnClickUpgradeButton();
    /// Each raises the level and takes the price, or shows a toast and gives false.
    bool UpgradeAccessory();
    bool UpgradeMainItem();
    void OnPutOnButton();
    void OnPutOffButton();

    Button* m_UpgradeButton = nullptr;
    Button* m_PutOnButton = nullptr;
    Button* m_PutOffButton = nullptr;
    Text* m_LevelText = nullptr;
    /// The cost rows with their heading.
    Node* m_Costs = nullptr;
    const Template* m_SkillEnhanceItem = nullptr;

    int ListId = 0;
    InventoryManager::Item m_InventoryItemData;
};

} // namespace Kavren
