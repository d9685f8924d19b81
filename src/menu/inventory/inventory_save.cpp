// How the inventory is read from the save and written to it.
#include "menu/inventory/inventory_manager.h"
#include "shell/profile/profile.h"
#include "shell/profile/serialize_tools.h"

#include <algorithm>

namespace Kavren {

namespace {
/// A new player can compose this at once, which the tutorial relies on.
constexpr FragmentData kFirstStack{.Id = 1003, .Amount = 10};

// Far beyond what can be earned, and low enough that the sums made of them cannot overflow.
constexpr int kMostFragments = 100'000'000;
constexpr int kMostBaseValue = 1'000'000;
constexpr float kMostSkillValue = 10'000;

/// Rejecting a record sets a copy aside; what is still usable of it is then saved anew.
constexpr std::string_view kLostRow = "it names a row that is gone; the rest of it is kept";

bool HasRow(int itemid) {
    return GameEntry::Table<DREquipment>().Find(itemid) != nullptr;
}

bool IsLost(const EquipmentSkillData& skill) {
    return !GameEntry::Table<DREquipmentSkill>().Find(skill.SkillId);
}

// An item is affected if its own row is gone or if just one of its skills has lost its row. In the
// second case the item itself survives.
bool NamesALostRow(const InventoryItemData& item) {
    return !HasRow(item.ItemId) ||
           std::any_of(item.EquipSkillData.begin(), item.EquipSkillData.end(), IsLost);
}

// The item's row must exist, since its MaxLevel bounds the level; LoadItems removes items without
// a row beforehand. With a MaxLevel of 20, a saved level of 0 becomes 1 and one of 99 becomes 20.
void Mend(InventoryItemData& item) {
    item.Level = std::clamp(item.Level, 1, InventoryManager::RowOf(item.ItemId).MaxLevel);
    item.BaseValue = std::clamp(item.BaseValue, 0, kMostBaseValue);
    const auto& rows = GameEntry::Table<DREquipmentSkill>();
    // Skills without a row go first, because the loop below looks up the row of each one that is
    // left.
    std::erase_if(item.EquipSkillData, IsLost);
    for (EquipmentSkillData& skill : item.EquipSkillData) {
        skill.BaseValue = std::clamp(skill.BaseValue, 0.0f, kMostSkillValue);
        // The type is taken from the table again, so whatever the save says about it has no
        // effect.
        skill.SkillType = rows.Get(skill.SkillId).SkillType;
    }
}
} // namespace

// The slot order needs the items, so it is loaded after them. It can also clear IsOn flags, which
// is why the worn set and its saved values are worked out once more at the end.
void InventoryManager::Load() {
    LoadFragments();
    LoadItems();
    LoadSlotOrder();
    WronEquipmentChange();
}

void InventoryManager::LoadFragments() {
    const auto saved =
        ProfileReader::ReadRecord(Constant::Game::FragmentData, SerializeTools::ListFromJson<FragmentData>);
    std::vector<FragmentData> stacks = saved.value_or(std::vector{kFirstStack});
    // A stack of 0 is added behind the saved ones for every row. The loop below keeps the first
    // stack of an id: after a saved {1003, 10} the added {1003, 0} is dropped, while a row new to
    // the save gets its empty stack.
    for (const DREquipment& row : GameEntry::Table<DREquipment>().All())
        stacks.push_back({.Id = row.Id});

    // GetFragmentData searches the list that is being filled, so old stacks left in it would make
    // the loaded ones look like duplicates.
    m_FragmentDataList.clear();
    for (FragmentData& stack : stacks) {
        stack.Amount = std::clamp(stack.Amount, 0, kMostFragments);
        if (HasRow(stack.Id) && !GetFragmentData(stack.Id))
            m_FragmentDataList.push_back(std::make_shared<FragmentData>(stack));
    }
    SortFragmentsOrder();

    // Amounts are already clamped here. A stack of 0 for a missing row holds nothing worth keeping
    // and does not cause a rejection.
    const auto isLost = [](const FragmentData& stack) { return stack.Amount > 0 && !HasRow(stack.Id); };
    if (std::any_of(stacks.begin(), stacks.end(), isLost)) {
        // The rejection comes before the save, while the setting still holds the old record.
        GameEntry::Setting().Reject(Constant::Game::FragmentData, kLostRow);
        SaveFragmentData();
    }
}

void InventoryManager::LoadItems() {
    auto saved =
        ProfileReader::ReadRecord(Constant::Game::InventoryItemData, SerializeTools::DicFromJson<int, Item>);
    m_InventoryItemDic = std::move(saved).value_or(SerializeTools::Dictionary<int, Item>());
    // This has to be found out before anything is erased or mended, as afterwards no trace of the
    // lost rows is left.
    const bool losesSomething = std::any_of(m_InventoryItemDic.begin(), m_InventoryItemDic.end(),
                                            [](const auto& entry) { return NamesALostRow(*entry.second); });
    std::erase_if(m_InventoryItemDic, [](const auto& entry) { return !HasRow(entry.second->ItemId); });
    for (const auto& [key, item] : m_InventoryItemDic)
        Mend(*item);

    if (losesSomething) {
        GameEntry::Setting().Reject(Constant::Game::InventoryItemData, kLostRow);
        SaveInventoryItemData();
    }
}

void InventoryManager::LoadSlotOrder() {
    const auto saved =
        ProfileReader::ReadRecord(Constant::Game::CharacterEquipSlotOrder, SerializeTools::ListFromJson<int>);
    // Without a record the list becomes six times -1, which is no key that the inventory gives
    // out. A short list is filled up the same way and a long one is cut.
    CharacterEquipSlotOrderList = saved.value_or(std::vector<int>());
    CharacterEquipSlotOrderList.resize(kPositions, -1);

    // What claims to be worn but has no slot would count for the hero while lying in the bag.
    WronEquipmentChange();
    // Only items that a slot really returns stay worn. If two helmets are marked, the later one in
    // the list has replaced the other in the worn set, so the earlier one loses its flag. An
    // accessory that neither slot names loses it too.
    std::vector<const InventoryItemData*> inSlots;
    for (int slot = 0; slot <= kAccessorySlots.back(); ++slot)
        inSlots.push_back(GetItemInSlot(slot));
    for (const auto& [key, item] : m_InventoryItemDic)
        item->IsOn = std::find(inSlots.begin(), inSlots.end(), item.get()) != inSlots.end();
}

void InventoryManager::SaveInventoryItemData() {
    GameEntry::Setting().SetString(Constant::Game::InventoryItemData,
                                   SerializeTools::DicToJson(m_InventoryItemDic));
}

void InventoryManager::SaveFragmentData() {
    GameEntry::Setting().SetString(Constant::Game::FragmentData,
                                   SerializeTools::ListToJson(m_FragmentDataList));
}

void InventoryManager::SaveCharacterEquipSlotOrderList() {
    GameEntry::Setting().SetString(Constant::Game::CharacterEquipSlotOrder,
                                   SerializeTools::ListToJson(CharacterEquipSlotOrderList));
}

} // namespace Kavren
