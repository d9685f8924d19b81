// How items are rolled, what they are worth and what their upgrades cost.
#include "menu/inventory/inventory_manager.h"
#include "platform/core/random.h"
#include "shell/profile/profile.h"
#include "shell/utility/tool_utility.h"

#include <cmath>

namespace Kavren {

namespace {
using CostTable = std::array<int, 29>;
// Indexed by level less one: level 1 costs 5 and level 3 costs 9. Both tables end at level 29, and
// at() throws beyond that, so a longer level range needs more entries.
constexpr CostTable S1Costs{5,  7,  9,  11, 13, 15, 17,  20,  23,  26,  29,  32,  35,  38, 41,
                            48, 55, 62, 69, 81, 93, 105, 117, 129, 146, 163, 180, 202, 224};
constexpr CostTable S2Costs{5,  8,  11, 14, 17,  20,  24,  28,  32,  36,  40,  44,  48,  52, 60,
                            68, 76, 84, 97, 110, 123, 136, 149, 167, 185, 203, 226, 249, 272};

/// Worked out in double precision, so that every maths library gives the same float.
float Power(float base, int exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), exponent));
}

// Cuts the fraction off instead of rounding, so 22.5 becomes 22.
int WholePart(float value) {
    return SaturateToInt(Truncate(value));
}

int CalculateCoinCost(int lv, int value) {
    // The level picks one base for the whole power. With a value of 100, level 1 costs 120 and
    // level 2 costs 144.
    return WholePart(static_cast<float>(value) * Power(lv <= 8 ? 1.2f : 1.05f, lv));
}

int GetBaseValue(int min, int max) {
    return Random::Engine().Range(min, max + 1);
}

/// To one decimal, and up to a whole unit beyond `max`.
float GetBaseFloatValue(float min, float max) {
    // A roll of 2.34 becomes 23.4, rounds to 23 and ends as 2.3.
    return static_cast<float>(std::round(Random::Engine().Range(min, max + 1) * 10.0) / 10);
}

/// The id 0 is a blank in the draw.
std::vector<EquipmentSkillData> GetSkillDatas(const std::vector<int>& skillids) {
    std::vector<EquipmentSkillData> skills;
    for (const int id : skillids) {
        if (id == 0)
            continue;
        const DREquipmentSkill& row = GameEntry::Table<DREquipmentSkill>().Get(id);
        skills.push_back({id, GetBaseFloatValue(row.MinValue, row.MaxValue), row.SkillType});
    }
    return skills;
}

// Sets the row id, the base value and the skills; the other fields keep their defaults.
InventoryManager::Item Roll(const DREquipment& dre) {
    auto item = std::make_shared<InventoryItemData>();
    item->ItemId = dre.Id;
    item->BaseValue = GetBaseValue(dre.MinValue, dre.MaxValue);
    item->EquipSkillData = GetSkillDatas(ToolUtility::GetSkillIDs(dre.EquipmentSkillId, dre.Flag));
    return item;
}
} // namespace

InventoryManager::Item InventoryManager::GetNewInventoryData(const DREquipment& dre) {
    Item item = Roll(dre);
    if (IsAccessory(dre)) {
        // Accessory bonuses are whole numbers, with halves going to the even side: 2.5 becomes 2
        // and 3.5 becomes 4.
        for (EquipmentSkillData& skill : item->EquipSkillData)
            skill.BaseValue = static_cast<float>(RoundHalfEven(skill.BaseValue));
    }
    return item;
}

InventoryManager::Item InventoryManager::GetTempInventoryData(int id) {
    return Roll(RowOf(id));
}

// Priced for the step from the current level, so callers must ask before they raise it. An
// accessory with MaterialCost 10 and FactionCostValue 5 costs 25 at level 3.
int InventoryManager::GetCurrentCost(const DREquipment& dre, const InventoryItemData& data) {
    if (IsAccessory(dre))
        return dre.MaterialCost + data.Level * dre.FactionCostValue;
    return CalculateCoinCost(data.Level, dre.UpgradeCost);
}

int InventoryManager::GetCurrentFactionCost(const DREquipment& dre, const InventoryItemData& data) {
    if (dre.FactionCostFuncType == "s 1")
        return S1Costs.at(data.Level - 1);
    if (dre.FactionCostFuncType == "s 2")
        return S2Costs.at(data.Level - 1);
    // Any other type grows evenly from level 1: a FactionCost of 5 with a step of 2 gives 9 at
    // level 3.
    return dre.FactionCost + dre.FactionCostValue * (data.Level - 1);
}

int InventoryManager::GetComposeCost(const DREquipment& dre) {
    return WholePart(dre.FractionNum);
}

// What the upgrade from `lv` to the next level adds. With BaseValue 100 and UpgradePct 0.1 the
// first gain is 10. At level 3, "add" with 2 gives 14, and "mul" with 1.5 gives 22. Any other type
// adds nothing.
int InventoryManager::CalculateCurrentValue(const DREquipment& dre, const InventoryItemData& data, int lv) {
    const float firstGain = static_cast<float>(data.BaseValue) * dre.UpgradePct;
    if (dre.UpgradeExtraFuncType == "add")
        return WholePart(firstGain + static_cast<float>(lv - 1) * dre.UpgradeExtraValue);
    if (dre.UpgradeExtraFuncType == "mul")
        return WholePart(firstGain * Power(dre.UpgradeExtraValue, lv - 1));
    return 0;
}

// Sums the gains of the levels already passed, each cut to a whole number first. With the "add"
// example above, level 3 is 100 + 10 + 12 = 122. The 64-bit sum is limited to the int range only
// at the end.
int InventoryManager::CalculateTotalValue(const DREquipment& dre, const InventoryItemData& data) {
    std::int64_t total = data.BaseValue;
    for (int lv = 1; lv < data.Level; ++lv)
        total += CalculateCurrentValue(dre, data, lv);
    return SaturateToInt(total);
}

bool InventoryManager::CanCompose(const DREquipment& dre) {
    const Stack stack = GetFragmentData(dre.Id);
    // The null test has to come before the amount is read, as there may be no stack for this item.
    return !IsAccessory(dre) && stack && stack->Amount >= GetComposeCost(dre);
}

// Answers for both the red dot and the upgrade itself, so the two cannot disagree.
bool InventoryManager::CanUpgradeAccessory(const InventoryItemData& data) {
    const DREquipment& dre = RowOf(data.ItemId);
    return IsAccessory(dre) && data.Level < dre.MaxLevel &&
           ProfileReader::GetGlobalData(Constant::Game::MaterialAmount) >= GetCurrentCost(dre, data);
}

} // namespace Kavren
