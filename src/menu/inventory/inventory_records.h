#pragma once

#include "shell/profile/records.h"

#include <vector>

// The inventory's records in the save. Field names and their order are the file format.
namespace Kavren {

/// Where an item counts when worn: the `SubItemType` of its row.
enum class EquipmentType { Helmet, Armor, Weapon, AttackAccessory, HpAccessory, ReduceHurtAccessory };

/// One owned item.
struct InventoryItemData {
    /// Its Equipment row.
    int ItemId = 0;
    int Level = 1;
    int BaseValue = 0;
    /// It is worn.
    bool IsOn = false;
    std::vector<EquipmentSkillData> EquipSkillData;

    void Serialize(Archive& archive) {
        archive("ItemId", ItemId);
        archive("Level", Level);
        archive("BaseValue", BaseValue);
        archive("IsOn", IsOn);
        archive("EquipSkillData", EquipSkillData);
    }
};

/// The fragments owned of one Equipment row.
struct FragmentData {
    int Id = 0;
    int Amount = 0;

    void Serialize(Archive& archive) {
        archive("Id", Id);
        archive("Amount", Amount);
    }
};

} // namespace Kavren
