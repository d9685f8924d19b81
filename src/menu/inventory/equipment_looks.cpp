// The pictures and names of equipment, for every screen that shows any.
#include "battle/hero/player_data.h"
#include "menu/inventory/inventory_manager.h"
#include "shell/assets/custom_assets.h"
#include "shell/forms/texts.h"

#include <fmt/core.h>

namespace Kavren {

namespace {
constexpr int kTopRarity = 8;

struct StatLabel {
    int ItemType;
    const char* Type;
    const char* Key;
};
// A row matches by ItemType and Type together, and the first match wins.
constexpr StatLabel kStatLabels[] = {
    {0, "damage", "Inventory.Damage"},
    {0, "hp", "Inventory.Hp"},
    {0, "damageReduce", "Inventory.DamageReduce"},
    {1, "enhanceDamage", "Inventory.EnhanceDamage"},
    {1, "enhanceHp", "Inventory.EnhanceHp"},
    {1, "enhanceDamageReduce", "Inventory.EnhanceDamageReduce"},
};
} // namespace

// The asset name has to start with a number, which is the index of the sprite; std::stoi throws on
// other text.
const Sprite* InventoryManager::GetIcon(const DREquipment& dre) {
    return m_EquipmentSpritesAsset->At(std::stoi(dre.IconAssetName));
}

// Whole division pairs the levels: 2 and 3 give picture 1, 4 and 5 give 2, 6 and 7 give 3. Level 1
// gives 0, as does any level out of range, and 8 gives 4.
const Sprite* InventoryManager::GetRarityBackground(const DREquipment& dre) {
    return m_EquipmentBGSpritesAsset->At(dre.Level >= 1 && dre.Level <= kTopRarity ? dre.Level / 2 : 0);
}

const Sprite* InventoryManager::GetPlainBackground() {
    return m_EquipmentBGSpritesAsset->At(0);
}

// These are the upper levels of the pairs that share a background, so the badge tells 3 from 2, 5
// from 4 and 7 from 6.
bool InventoryManager::HasCornerBadge(const DREquipment& dre) {
    return dre.Level == 3 || dre.Level == 5 || dre.Level == 7;
}

std::string InventoryManager::GetItemName(const DREquipment& dre) {
    return FillSlots(TranslateIfKey(dre.Name), {}, '#');
}

// Uses the same name text as GetItemName, but hands it the word for a fragment where that one
// hands it nothing.
std::string InventoryManager::GetFragmentName(const DREquipment& dre) {
    return FillSlots(TranslateIfKey(dre.Name), {Translate("Common.Fragment")}, '#');
}

std::string InventoryManager::GetStatEffect(const DREquipment& dre, int value) {
    if (dre.SubItemType != static_cast<int>(EquipmentType::Helmet))
        return "";
    // A small share keeps a decimal, so that a first helmet does not seem to do nothing.
    const float percent = PlayerData::ResistedPercent(value);
    // The limit is 9.95 because one decimal would round from there to 10.0. So 3.24 shows as 3.2,
    // and 12.4 as 12.
    return FillSlots(Translate("Inventory.ResistanceEffect"),
                     {fmt::format("{:.{}f}", percent, percent < 9.95f ? 1 : 0)});
}

std::string InventoryManager::GetPreFixDescription(const DREquipment& dre) {
    for (const StatLabel& label : kStatLabels) {
        if (label.ItemType == dre.ItemType && label.Type == dre.Type)
            return Translate(label.Key);
    }
    return "";
}

} // namespace Kavren
