#pragma once

#include "menu/inventory/inventory_manager.h"
#include "shell/forms/ui_base.h"

namespace Kavren {

class CapacityBar;
class EquipmentItemUIBase;
class Template;
class Text;

enum class InventoryUpgradeNeededType { Fragment, Matertial, Gold };

/// One cost row of a window: what it takes, and how much of that the player has.
class InventoryMaterialItem final : public UIBase {
public:
    void Bind(Fields& fields) override;

    /// For the next upgrade of `item`; without an item, for the fragments that compose one.
    void Initialize(const DREquipment& equipment, InventoryManager::Item item,
                    InventoryUpgradeNeededType neededType);

private:
    void SetUpCapacityText();
    void OnClickMaterialItem();

    EquipmentItemUIBase* m_ItemUIBase = nullptr;
    Text* m_MaterialType = nullptr;
    CapacityBar* m_Capacity = nullptr;
    const Sprite* goldsprite = nullptr;
    const Sprite* materialsprite = nullptr;
    const Template* m_FragmentDescriptionUICtrl = nullptr;

    InventoryUpgradeNeededType NeededType = InventoryUpgradeNeededType::Fragment;
    const DREquipment* m_DRequipment = nullptr;
    InventoryManager::Item m_InventoryItemData;
};

} // namespace Kavren
