#pragma once

#include "menu/inventory/inventory_records.h"
#include "platform/core/handle.h"
#include "shell/events/menu_events.h"
#include "shell/tables/menu_rows.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kavren {

class EquipmentInventoryCtrl;
class MenuForm;
class SpritesAsset;
struct Sprite;

/// The player's equipment: owned items, the worn set and the fragment stacks. The data is class-wide, so that
/// a battle can still ask what is worn; it is read from the save on every menu visit and written back at each
/// change. An instance ties it to the menu's panels for one visit.
///
/// Every item and stack in here has a row in the Equipment table, and every row has a stack.
class InventoryManager final : public Object {
public:
    using Item = std::shared_ptr<InventoryItemData>;
    using Stack = std::shared_ptr<FragmentData>;

    static constexpr int kMaxItems = 2000;
    /// Of the character slots, which begin with the helmet's, the armor's and the weapon's.
    static constexpr std::array kAccessorySlots{3, 4};

    explicit InventoryManager(MenuForm& form);

    /// Reads the save, mends what cannot be right, and writes the worn set's values.
    static void Load();

    // What is owned and worn.

    static const DREquipment& RowOf(int itemid);
    static bool IsAccessory(const DREquipment& dre) { return dre.ItemType == 1; }
    /// Null for an id without a row.
    static Stack GetFragmentData(int itemid);
    /// Null when nothing is worn there.
    static const InventoryItemData* GetWornInventoryItemData(EquipmentType eqtype);
    /// The item in a character slot, or null.
    static InventoryItemData* GetItemInSlot(int slot);
    /// The hero's own attack (Weapon) or HP (Armor), with training.
    static int GetPlayerBaseValueData(EquipmentType eqtype);
    /// The same with the worn item.
    static int GetWornEpData(EquipmentType eqtype);
    /// Of the worn helmet, armor and weapon.
    static std::vector<EquipmentSkillData> GetAllEquipmentSkills();
    /// The whole percent by which a worn accessory raises that hero skill.
    static float GetEquipmentSkillEnhanceValue(int skillid);
    /// Whether another item fits. If not, a toast tells the player.
    static bool CheckRoomForItem();

    // Rolling. An item is stored by firing `OnCreateNewInventoryEvent` with it.

    static Item GetNewInventoryData(const DREquipment& dre);
    /// For a gun on trial.
    static Item GetTempInventoryData(int id);

    // Prices and values.

    /// Of the next upgrade: gold for main equipment, parts for an accessory.
    static int GetCurrentCost(const DREquipment& dre, const InventoryItemData& data);
    /// The fragments that the next upgrade of main equipment takes.
    static int GetCurrentFactionCost(const DREquipment& dre, const InventoryItemData& data);
    /// The fragments that compose one item.
    static int GetComposeCost(const DREquipment& dre);
    /// The gain from level `lv` to the next.
    static int CalculateCurrentValue(const DREquipment& dre, const InventoryItemData& data, int lv);
    static int CalculateTotalValue(const DREquipment& dre, const InventoryItemData& data);
    /// What the red dots ask. Both are false for the other kind of equipment.
    static bool CanCompose(const DREquipment& dre);
    static bool CanUpgradeAccessory(const InventoryItemData& data);

    // How equipment is shown, wherever it is.

    static const Sprite* GetIcon(const DREquipment& dre);
    static const Sprite* GetRarityBackground(const DREquipment& dre);
    /// Behind a currency.
    static const Sprite* GetPlainBackground();
    /// The better of two rarities that share a background wears the badge.
    static bool HasCornerBadge(const DREquipment& dre);
    static std::string GetItemName(const DREquipment& dre);
    static std::string GetFragmentName(const DREquipment& dre);
    /// The name of the stat that it gives.
    static std::string GetPreFixDescription(const DREquipment& dre);
    /// What a stat of that value does in a fight, in words; empty where no fight reads it.
    static std::string GetStatEffect(const DREquipment& dre, int value);

    // Writing.

    static void SaveInventoryItemData();
    static void SaveFragmentData();
    /// Works out the worn set anew, and writes the six values from which a run builds its hero.
    static void WronEquipmentChange();
    /// The largest stack first, and of equal ones the rarer.
    static void SortFragmentsOrder();
    static void AddFragmentAmountForTest();

    /// By inventory key, in the order of creation. An item's index is also its `ListId` in the bag.
    static inline std::vector<std::pair<int, Item>> m_InventoryItemDic;
    static inline std::vector<Stack> m_FragmentDataList;
    static inline const SpritesAsset* m_EquipmentSpritesAsset = nullptr;
    static inline const SpritesAsset* m_EquipmentBGSpritesAsset = nullptr;

private:
    static constexpr int kPositions = 6;

    void CreateNewInventoryItem(const OnCreateNewInventoryEvent& event);
    void EquipmentSwitch(const OnEquipmentSwitchEvent& event);
    void EquipmentTakeOff(const OnEquipmentTakeOffEvent& event);
    void FinishDressing();

    static void LoadFragments();
    static void LoadItems();
    static void LoadSlotOrder();
    static void SaveCharacterEquipSlotOrderList();
    /// Puts an accessory into the first empty accessory slot; false when there is none.
    static bool TakeAccessorySlot(int key, InventoryItemData& item);
    static int GetUniqueIDForInventoryDic();

    static inline std::array<Item, kPositions> WornEquipmentDic;
    /// For each accessory slot, the key of the item that was last put there.
    static inline std::vector<int> CharacterEquipSlotOrderList = std::vector<int>(kPositions, -1);

    Handle<EquipmentInventoryCtrl> m_EquipmentInventoryCtrl;
};

} // namespace Kavren
