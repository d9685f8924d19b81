#pragma once

#include "menu/inventory/item_popup.h"

// The cards that show what a treasure box has given.
namespace Kavren {

struct InventoryItemData;

/// A picture, a name and one line about it.
class RewardCard : public ItemPopup {
public:
    void Bind(Fields& fields) override;

protected:
    EquipmentItemUIBase* m_ItemUIBase = nullptr;
    Text* m_DetailText = nullptr;
};

/// A new accessory with its bonuses.
class OrnamentsRewardItemUICtrl final : public RewardCard {
public:
    void Bind(Fields& fields) override;

    void Initialize(const DREquipment& dre, const InventoryItemData& data);

private:
    const Template* m_SkillEnhanceItem = nullptr;
    Node* m_DescriptionContainer = nullptr;
};

/// Fragments of main equipment.
class EquipmentRewardItemUICtrl final : public RewardCard {
public:
    void Initialize(const DREquipment& dre, int fragcount);
};

/// Parts; their picture is the template's.
class MaterialRewardItemUICtrl final : public RewardCard {
public:
    void Initialize(int count);
};

} // namespace Kavren
