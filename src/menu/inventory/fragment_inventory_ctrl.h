#pragma once

#include "shell/forms/ui_base.h"

#include <map>

namespace Kavren {

class CapacityBar;
class EquipmentItemUIBase;
class Template;
struct DREquipment;

/// One stack of fragments. Its red dot says that they are enough for an item.
class FragmentSlot final : public UIBase {
public:
    void Bind(Fields& fields) override;

    void StoreItem(const DREquipment& drequip);
    void Refresh();
    const DREquipment& Row() const { return *m_DRequipment; }

private:
    void OnClickSlot();

    EquipmentItemUIBase* m_ItemUIBase = nullptr;
    CapacityBar* m_Capacity = nullptr;
    Node* m_RedDotTrs = nullptr;
    const Template* m_ComposeUIItemCtrl = nullptr;

    const DREquipment* m_DRequipment = nullptr;
};

/// The bag of fragments: a slot for each row of main equipment, the largest stack first. While the bag is
/// shown, slots keep their places.
class FragmentInventoryCtrl final : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnEnable() override;

    void Initialize();

private:
    void RefreshSlots();

    Node* FragmentContainer = nullptr;
    const Template* SlotPrefab = nullptr;

    /// By Equipment row.
    std::map<int, FragmentSlot*> FragmentList;
};

} // namespace Kavren
