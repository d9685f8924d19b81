/*
 * Keeps the cool-down start and key count of both boxes in the save, and draws and grants their
 * rewards. The odds and amounts sit in one constant record per box, reached through BoxOf. A draw
 * first decides between accessory and fragments, then the rarity, then a matching equipment row,
 * and last the amount. The inventory or profile is changed before the event that reports the new
 * amount is fired.
 */
#include "menu/boxes/treasure_box_manager.h"

#include "menu/boxes/treasure_panel_ctrl.h"
#include "menu/main/menu_form.h"
#include "platform/core/random.h"
#include "shell/profile/profile.h"
#include "shell/utility/timer_utility.h"

#include <algorithm>

namespace Kavren {

namespace {
namespace Key = Constant::Game;

// Rolls run from 0 to 99 and this one still counts, so 81 of 100 rolls give an accessory.
constexpr int kLastAccessoryRoll = 80;
constexpr int kPartsPerLot = 100;

struct Span {
    int Least;
    int Most;

    // Range leaves out its upper bound, so one is added to make Most reachable.
    int Draw() const { return Random::Engine().Range(Least, Most + 1); }
};

struct Box {
    BoxKeys Keys;
    int LowestRarity;
    /// For each rarity from the lowest, the last roll of 0 to 99 that gives it.
    std::vector<int> LastRolls;
    Span PartLots;
    Span Fragments;
};

// The records are built on first use and live until the program ends, so references to them may be
// kept. Their cool-downs are in seconds: 8 hours is 28800.
const Box& BoxOf(BoxType boxType) {
    static const Box normal{
        .Keys = {Key::NormalBoxCdTime, Key::NormalBoxKey, Key::NormalBoxFreeToUse, 8 * 3600},
        .LowestRarity = 1,
        .LastRolls = {25, 55, 75, 90, 99},
        .PartLots = {5, 10},
        .Fragments = {5, 15}};
    static const Box advance{
        .Keys = {Key::AdvanceBoxCdTime, Key::AdvanceBoxKey, Key::AdvanceBoxFreeToUse, 48 * 3600},
        .LowestRarity = 2,
        .LastRolls = {20, 45, 70, 85, 95, 99},
        .PartLots = {10, 20},
        .Fragments = {3, 6}};
    return boxType == BoxType::白银 ? normal : advance;
}

int DrawRarity(const Box& box) {
    const auto last =
        std::lower_bound(box.LastRolls.begin(), box.LastRolls.end(), Random::Engine().Range(0, 100));
    // The index of the first entry not below the roll is the step above the lowest rarity. In the
    // normal box a roll of 25 gives rarity 1 and 26 gives rarity 2. The last entry has to stay 99,
    // or a high roll would run past the list.
    return box.LowestRarity + static_cast<int>(last - box.LastRolls.begin());
}

/// The content check makes sure that there is one.
const DREquipment* DrawRow(int rarity, bool accessory) {
    std::vector<const DREquipment*> rows;
    for (const DREquipment& row : GameEntry::Table<DREquipment>().All()) {
        if (row.Level == rarity && InventoryManager::IsAccessory(row) == accessory)
            rows.push_back(&row);
    }
    return rows.at(Random::Engine().Range(0, static_cast<int>(rows.size())));
}
} // namespace

TreasureBoxManager::TreasureBoxManager(MenuForm& form) {
    Load();
    form.m_TreasurePanelCtrl->Init();
}

void TreasureBoxManager::Load() {
    Settings& settings = GameEntry::Setting();
    for (const BoxType boxType : {BoxType::白银, BoxType::黄金}) {
        const BoxKeys& keys = KeysOf(boxType);
        // Reading with a default and writing back leaves an existing start time as it is and sets
        // a missing one to now.
        settings.SetInt(keys.CdTime, settings.GetInt(keys.CdTime, TimerUtility::MenuClock()));
        settings.SetInt(keys.Key, std::max(0, settings.GetInt(keys.Key, 1)));
    }
}

const BoxKeys& TreasureBoxManager::KeysOf(BoxType boxType) {
    return BoxOf(boxType).Keys;
}

std::int64_t TreasureBoxManager::SecondsLeft(BoxType boxType) {
    const BoxKeys& keys = KeysOf(boxType);
    // The sum is made in 64 bits so that adding the cool-down cannot overflow an int. A normal box
    // started at 1000 has 24800 seconds left at 5000.
    return std::int64_t{ProfileReader::GetGlobalData(keys.CdTime)} + keys.ColdTime -
           TimerUtility::MenuClock();
}

BoxReward TreasureBoxManager::DrawTreasureBox(BoxType boxType) {
    const Box& box = BoxOf(boxType);
    const bool accessory = Random::Engine().Range(0, 100) <= kLastAccessoryRoll;
    BoxReward reward;
    reward.Row = DrawRow(DrawRarity(box), accessory);
    if (accessory) {
        reward.Type = BoxRewardType::佩饰;
        reward.Item = InventoryManager::GetNewInventoryData(*reward.Row);
        // Parts come in whole lots, so the normal box gives 500 to 1000 in steps of 100.
        reward.Count = kPartsPerLot * box.PartLots.Draw();
        GameEntry::Event().Fire(OnCreateNewInventoryEvent{reward.Item, false});
        ProfileReader::AddOrSubtract(Key::MaterialAmount, reward.Count);
        GameEntry::Event().Fire(OnMaterialChangerEvent{});
    } else {
        reward.Count = box.Fragments.Draw();
        const InventoryManager::Stack stack = InventoryManager::GetFragmentData(reward.Row->Id);
        stack->Amount += reward.Count;
        GameEntry::Event().Fire(OnFragmentChangeEvent::Create(stack));
    }
    return reward;
}

} // namespace Kavren
