/*
 * Holds the owned items, the worn set and the fragment stacks, and carries out the events that
 * create an item, put it on or take it off. A worn item is marked by its IsOn flag in
 * m_InventoryItemDic; WornEquipmentDic is derived from those flags and is stale until
 * WronEquipmentChange runs. CharacterEquipSlotOrderList adds which accessory slot an accessory
 * went into. The event handlers change the flags first, then FinishDressing rebuilds the worn set,
 * saves the items and has the bag place its slots.
 */
#include "menu/inventory/inventory_manager.h"

#include "battle/hero/player_data.h"
#include "menu/inventory/character_equipment_ctrl.h"
#include "menu/inventory/equipment_inventory_ctrl.h"
#include "menu/inventory/fragment_inventory_ctrl.h"
#include "menu/main/menu_form.h"
#include "platform/core/random.h"
#include "shell/profile/profile.h"
#include "shell/sdk/sdk_manager.h"

#include <algorithm>
#include <numeric>

namespace Kavren {

namespace {
/// By `EquipmentType`.
constexpr std::array kStatKeys{
    Constant::Game::EquipmentDamageReduceValue, Constant::Game::EquipmentHpValue,
    Constant::Game::EquipmentAtkValue,          Constant::Game::EquipmentEnhanceAtkValue,
    Constant::Game::EquipmentEnhanceHpValue,    Constant::Game::EquipmentEnhanceDamageReduceValue,
};

// An empty position counts as 0, so callers can pass what they find there without a check.
int TotalValue(const InventoryItemData* item) {
    return item ? InventoryManager::CalculateTotalValue(InventoryManager::RowOf(item->ItemId), *item) : 0;
}
} // namespace

// Load comes before the panels are initialized, since they build their slots from the lists that
// it fills.
InventoryManager::InventoryManager(MenuForm& form) : m_EquipmentInventoryCtrl(form.m_EquipmentInventoryCtrl) {
    Load();
    GameEntry::Event().Subscribe(this, &InventoryManager::CreateNewInventoryItem);
    GameEntry::Event().Subscribe(this, &InventoryManager::EquipmentSwitch);
    GameEntry::Event().Subscribe(this, &InventoryManager::EquipmentTakeOff);

    // The panels subscribe after the model, so that they find it up to date.
    form.m_FragmentInventoryCtrl->Initialize();
    form.m_CharacterEquipmentCtrl->Initialize();
    m_EquipmentInventoryCtrl->Initialize();
}

const DREquipment& InventoryManager::RowOf(int itemid) {
    return GameEntry::Table<DREquipment>().Get(itemid);
}

// The pointer shares the stack with the list, so a change to its Amount is a change to the
// inventory and needs SaveFragmentData afterwards.
InventoryManager::Stack InventoryManager::GetFragmentData(int itemid) {
    for (const Stack& stack : m_FragmentDataList) {
        if (stack->Id == itemid)
            return stack;
    }
    return nullptr;
}

const InventoryItemData* InventoryManager::GetWornInventoryItemData(EquipmentType eqtype) {
    return WornEquipmentDic.at(static_cast<int>(eqtype)).get();
}

// Slots 0 to 2 have the same numbers as the first three equipment types, so they index the worn
// set directly. Accessory slots 3 and 4 are not types: there the slot order gives a key, and the
// item with that key counts only while it is worn.
InventoryItemData* InventoryManager::GetItemInSlot(int slot) {
    if (slot < kAccessorySlots.front())
        return WornEquipmentDic.at(slot).get();
    // An entry outlasts the wearing, so the second may still name what has since gone into the first slot.
    const int wanted = CharacterEquipSlotOrderList.at(slot);
    // If key 7 was taken off slot 4 and then put into slot 3, both entries say 7. Slot 3 has the
    // item and slot 4 must count as empty, or one accessory would fill both.
    if (slot != kAccessorySlots.front() && wanted == CharacterEquipSlotOrderList[kAccessorySlots.front()])
        return nullptr;
    for (const auto& [key, item] : m_InventoryItemDic) {
        if (key == wanted && item->IsOn && IsAccessory(RowOf(item->ItemId)))
            return item.get();
    }
    return nullptr;
}

// The sum is made in 64 bits and then saturated, so a huge training value ends at the limit of int
// and does not wrap around.
int InventoryManager::GetPlayerBaseValueData(EquipmentType eqtype) {
    if (eqtype == EquipmentType::Weapon)
        return SaturateToInt(std::int64_t{PlayerData::kBaseAttack} +
                             ProfileReader::GetGlobalData(Constant::Game::TrainAtkValue));
    if (eqtype == EquipmentType::Armor)
        return SaturateToInt(std::int64_t{PlayerData::kBaseHp} +
                             ProfileReader::GetGlobalData(Constant::Game::TrainHpValue));
    return 0;
}

int InventoryManager::GetWornEpData(EquipmentType eqtype) {
    return SaturateToInt(std::int64_t{TotalValue(GetWornInventoryItemData(eqtype))} +
                         GetPlayerBaseValueData(eqtype));
}

std::vector<EquipmentSkillData> InventoryManager::GetAllEquipmentSkills() {
    std::vector<EquipmentSkillData> skills;
    for (const Item& item : WornEquipmentDic) {
        if (item && !IsAccessory(RowOf(item->ItemId)))
            skills.insert(skills.end(), item->EquipSkillData.begin(), item->EquipSkillData.end());
    }
    return skills;
}

// The first worn accessory with a matching skill decides, and further matches are not added. With
// a Qfix of 150 and a BaseValue of 10 the result is 150 * 0.01 * 10 = 15. Without a match it is 0.
float InventoryManager::GetEquipmentSkillEnhanceValue(int skillid) {
    for (const Item& item : WornEquipmentDic) {
        if (!item || !IsAccessory(RowOf(item->ItemId)))
            continue;
        const auto qfix = static_cast<float>(RowOf(item->ItemId).Qfix);
        for (const EquipmentSkillData& skill : item->EquipSkillData) {
            if (skill.SkillType == std::to_string(skillid))
                return static_cast<float>(RoundHalfEven(qfix * 0.01f * skill.BaseValue));
        }
    }
    return 0;
}

bool InventoryManager::CheckRoomForItem() {
    if (m_InventoryItemDic.size() < kMaxItems)
        return true;
    SdkManager::CreateWarnText("Your Bag Is Full");
    return false;
}

// Starting from an empty set makes what was taken off disappear. All six values are written, also
// those of empty positions, so that a 0 replaces the value of an item no longer worn.
void InventoryManager::WronEquipmentChange() {
    WornEquipmentDic = {};
    for (const auto& [key, item] : m_InventoryItemDic) {
        if (item->IsOn)
            WornEquipmentDic.at(RowOf(item->ItemId).SubItemType) = item;
    }
    for (int position = 0; position < kPositions; ++position)
        ProfileSaver::SaveGlobalData(kStatKeys[position], TotalValue(WornEquipmentDic[position].get()));
}

void InventoryManager::SortFragmentsOrder() {
    // Pairs compare by amount first and by level only on a tie: (10, 2) comes before (10, 1), and
    // both before (9, 5). Stacks equal in both keep their order.
    const auto rank = [](const Stack& stack) { return std::pair(stack->Amount, RowOf(stack->Id).Level); };
    std::stable_sort(m_FragmentDataList.begin(), m_FragmentDataList.end(),
                     [&rank](const Stack& a, const Stack& b) { return rank(a) > rank(b); });
}

void InventoryManager::AddFragmentAmountForTest() {
    for (const Stack& stack : m_FragmentDataList)
        stack->Amount = 100;
    SaveFragmentData();
}

// Lists the keys 0 to 1999, strikes out those in use and draws one of the rest; with 0 and 2
// taken, the draw is from 1, 3, 4 and so on. At least one key must be free, which holds after
// CheckRoomForItem. Keys outside the range are skipped, as they would index past the list.
int InventoryManager::GetUniqueIDForInventoryDic() {
    std::vector<int> free(kMaxItems);
    std::iota(free.begin(), free.end(), 0);
    for (const auto& [key, item] : m_InventoryItemDic) {
        if (key >= 0 && key < kMaxItems)
            free[key] = -1;
    }
    std::erase(free, -1);
    return free.at(Random::Engine().Range(0, static_cast<int>(free.size())));
}

// Changes the flag and the slot order in memory only. The caller has to save both and rebuild the
// worn set.
bool InventoryManager::TakeAccessorySlot(int key, InventoryItemData& item) {
    for (const int slot : kAccessorySlots) {
        if (GetItemInSlot(slot))
            continue;
        CharacterEquipSlotOrderList[slot] = key;
        item.IsOn = true;
        return true;
    }
    return false;
}

void InventoryManager::CreateNewInventoryItem(const OnCreateNewInventoryEvent& event) {
    if (!event.UserData || !CheckRoomForItem())
        return;
    // New items go to the end, so the indices of the others, which serve as their ListId, stay
    // valid.
    m_InventoryItemDic.emplace_back(GetUniqueIDForInventoryDic(), event.UserData);
    m_EquipmentInventoryCtrl->CreateNewEquipment(event.UserData, event.NeedToShowInventoryUI);
    SaveFragmentData();
    SaveInventoryItemData();
}

// ListId is an index into the list, whereas the slot order stores the inventory key. Both are
// needed here, and they are seldom the same number.
void InventoryManager::EquipmentSwitch(const OnEquipmentSwitchEvent& event) {
    const auto& [key, item] = m_InventoryItemDic.at(event.ListId);
    const DREquipment& row = RowOf(item->ItemId);
    if (!IsAccessory(row)) {
        // The old item is cleared before the new one is set. If the same item is put on again, it
        // therefore ends up worn.
        if (InventoryItemData* previous = GetItemInSlot(row.SubItemType))
            previous->IsOn = false;
        item->IsOn = true;
    } else if (TakeAccessorySlot(key, *item)) {
        SaveCharacterEquipSlotOrderList();
    } else {
        SdkManager::CreateWarnText("Take Off First");
    }
    FinishDressing();
}

// The slot order keeps its entry. GetItemInSlot checks IsOn, so clearing the flag is enough to
// empty the slot.
void InventoryManager::EquipmentTakeOff(const OnEquipmentTakeOffEvent& event) {
    m_InventoryItemDic.at(event.ListId).second->IsOn = false;
    FinishDressing();
}

// The worn set is rebuilt first, because GetItemInSlot reads it for the helmet, armor and weapon
// and would otherwise still return the previous item.
void InventoryManager::FinishDressing() {
    WronEquipmentChange();
    SaveInventoryItemData();
    m_EquipmentInventoryCtrl->PlaceSlots();
}

// Making the event saves the fragments, so amounts must be changed before Create is called.
OnFragmentChangeEvent OnFragmentChangeEvent::Create(std::shared_ptr<FragmentData> changed) {
    InventoryManager::SaveFragmentData();
    return {std::move(changed)};
}

} // namespace Kavren
