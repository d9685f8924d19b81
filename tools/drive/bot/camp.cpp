/*
 * Spends what the last runs have earned by walking through the menu's tabs between two runs.
 * Decisions come from the profile, the tables and the slots in the scene, while changes are made
 * by taps, apart from the clock, which is moved on until stamina suffices. Prepare fixes the
 * order, and its steps share no state but the driver and the tab or window that the step before
 * has left open.
 */
#include "drive/bot/camp.h"

#include "drive/driver.h"
#include "menu/boxes/treasure_box_manager.h"
#include "menu/inventory/equipment_inventory_ctrl.h"
#include "menu/inventory/fragment_inventory_ctrl.h"
#include "menu/main/module_item.h"
#include "menu/missions/mission_manager.h"
#include "menu/stamina/main_manager.h"
#include "menu/training/trainning_manager.h"
#include "platform/scene/scene.h"
#include "platform/ui/scroll_view.h"
#include "shell/forms/texts.h"
#include "shell/game_entry.h"
#include "shell/profile/profile.h"

#include <algorithm>
#include <tuple>

namespace Kavren {

namespace {

namespace Key = Constant::Game;

constexpr int kPatience = 10 * 60;
/// Lets a window open or a list come to rest.
constexpr int kPauseFrames = 20;

bool HasReached(int chapter) {
    return ProfileReader::GetGlobalData(Key::CurrentUnlockChapter) >= chapter;
}

bool HasOpened(Module module) {
    return HasReached(UnlockChapterOf(module));
}

Node& Menu() {
    return Scene::Require("MenuForm(Clone)");
}

/// The first of the menu's slots of that class that `fits`, or null.
template <class Slot, class Predicate>
Slot* FindSlot(Predicate fits) {
    const std::vector<Slot*> slots = Menu().GetAllInChildren<Slot>();
    const auto found = std::find_if(slots.begin(), slots.end(), fits);
    return found == slots.end() ? nullptr : *found;
}

EquipmentSlot* SlotHolding(const DREquipment& row) {
    return FindSlot<EquipmentSlot>(
        [&](const EquipmentSlot* slot) { return slot->m_InventoryItemData->ItemId == row.Id; });
}

// Level on the row is the rarity, not the upgrades of an item. The strict comparison keeps the
// first row among equals: of rows with levels 2, 3 and 3 within reach, the second is returned.
// Null when none can be composed or is owned.
const DREquipment* RarestWithinReach(EquipmentType type) {
    const DREquipment* rarest = nullptr;
    for (const DREquipment& row : GameEntry::Table<DREquipment>().All())
        if (row.SubItemType == static_cast<int>(type) && (!rarest || row.Level > rarest->Level) &&
            (InventoryManager::CanCompose(row) || SlotHolding(row)))
            rarest = &row;
    return rarest;
}

/// What a player would wear of what it owns of that kind: the highest value shown, then the rarer, then the
/// more upgraded.
EquipmentSlot* BestOwned(EquipmentType type) {
    // Tuples compare from left to right, so a later part only breaks ties: (120, 3, 1) beats (120,
    // 2, 9).
    const auto rank = [](const EquipmentSlot& slot) {
        const InventoryItemData& item = *slot.m_InventoryItemData;
        const DREquipment& row = InventoryManager::RowOf(item.ItemId);
        return std::tuple(InventoryManager::CalculateTotalValue(row, item), row.Level, item.Level);
    };
    EquipmentSlot* best = nullptr;
    for (EquipmentSlot* slot : Menu().GetAllInChildren<EquipmentSlot>())
        if (InventoryManager::RowOf(slot->m_InventoryItemData->ItemId).SubItemType ==
                static_cast<int>(type) &&
            (!best || rank(*slot) > rank(*best)))
            best = slot;
    return best;
}

// An upgrade costs gold and the item's own fragments, and having the exact price is enough for
// both.
bool CanUpgrade(const DREquipment& row, const InventoryItemData& item) {
    return item.Level < row.MaxLevel &&
           ProfileReader::GetGlobalData(Key::Gold) >= InventoryManager::GetCurrentCost(row, item) &&
           InventoryManager::GetFragmentData(row.Id)->Amount >=
               InventoryManager::GetCurrentFactionCost(row, item);
}

/// Training and mission rows are named as they are titled.
Node& ButtonOfRow(const std::string& titleKey, std::string_view button) {
    // The rows share their button names, so the button is looked up below its row and not in the
    // whole scene.
    return *Scene::Require(Translate(titleKey)).FindDescendant(button);
}

// The nearest enclosing list, or null for a node outside any; the node itself is not considered.
ScrollView* ListAround(const Node& node) {
    for (Node* parent = node.Parent(); parent; parent = parent->Parent())
        if (ScrollView* list = parent->Get<ScrollView>())
            return list;
    return nullptr;
}

} // namespace

void Camp::Prepare() {
    // A new player's tutorial leaves only the start button within reach.
    if (Scene::Find("GuidePanel(Clone)"))
        return;
    // Collecting comes before spending, so that the gains are at hand. The weapon then has the
    // first claim on the gold, the armor the next, and training gets what is left.
    WaitForStamina();
    if (HasOpened(Module::宝箱))
        OpenBoxes();
    if (HasOpened(Module::任务))
        RunMissions();
    if (HasOpened(Module::装备)) {
        Tap("TabBar/Equipment");
        Equip(EquipmentType::Weapon);
        Equip(EquipmentType::Armor);
        WearBest(EquipmentType::Helmet);
    }
    Train();
    // The start button is on this tab, and the next run begins with it.
    Tap("TabBar/Battle");
}

void Camp::WaitForStamina() {
    constexpr int kMinutesInADay = 24 * 60;
    // Each step moves the clock by a minute and gives the game 20 frames to notice. The error
    // comes after 1440 steps without enough stamina.
    for (int minute = 0; ProfileReader::GetGlobalData(Key::Vigor) < MainManager::kRunVigor; ++minute) {
        if (minute == kMinutesInADay)
            throw DriveError("stamina does not come back");
        m_Driver.MoveClock(60);
        m_Driver.Frames(kPauseFrames);
    }
}

void Camp::RunMissions() {
    Tap("TabBar/Mission");
    for (const DRMission& row : GameEntry::Table<DRMission>().All()) {
        if (MissionManager::StatusOf(row).State == MissionState::Done)
            Tap(ButtonOfRow(row.Title, "ClaimButton"));
        // The status is read anew, so a mission that is idle again once claimed is started in the
        // same pass.
        if (MissionManager::StatusOf(row).State == MissionState::Idle)
            Tap(ButtonOfRow(row.Title, "GoButton"));
    }
}

void Camp::OpenBoxes() {
    Tap("BoxBtn");
    for (const auto& [box, button] :
         {std::pair{BoxType::白银, "NormalOpenButton"}, {BoxType::黄金, "AdvanceOpenButton"}}) {
        const BoxKeys& keys = TreasureBoxManager::KeysOf(box);
        if (ProfileReader::GetGlobalData(keys.Key) + ProfileReader::GetGlobalData(keys.FreeToUse) == 0)
            continue;
        Tap(button);
        // Tapped at least once, because the first button may take a while to come up and Find
        // would not wait for it.
        do
            Tap("OkButton");
        while (m_Driver.Find("OkButton"));
    }
    Tap("Close");
}

void Camp::Equip(EquipmentType type) {
    const DREquipment* row = RarestWithinReach(type);
    if (!row)
        return;
    // Composing ends in the new item's window, as a tap on an owned one does.
    if (EquipmentSlot* owned = SlotHolding(*row)) {
        Tap("EquipmentButton");
        Tap(owned->GetNode());
    } else {
        Compose(*row);
    }

    // Looked up only now, since an item just composed had no slot before.
    const InventoryItemData& item = *SlotHolding(*row)->m_InventoryItemData;
    // The local level limits the taps even if the item's own level lags behind: from 3 with a
    // maximum of 10, there are at most 7. CanUpgrade reads the gold and fragments again before
    // each.
    for (int level = item.Level; level < row->MaxLevel && CanUpgrade(*row, item); ++level)
        Tap("UpgradeButton");
    // Either tap is meant to leave the window, so that the next step finds the tabs within reach.
    Tap(item.IsOn ? "Close" : "PutOnButton");
}

void Camp::WearBest(EquipmentType type) {
    // Composes only what is not owned yet. The search for the best comes afterwards, so the new
    // item takes part in it.
    if (const DREquipment* rarest = RarestWithinReach(type); rarest && !SlotHolding(*rarest)) {
        Compose(*rarest);
        Tap("Close");
    }
    EquipmentSlot* best = BestOwned(type);
    if (!best || best->m_InventoryItemData->IsOn)
        return;
    Tap("EquipmentButton");
    Tap(best->GetNode());
    Tap("PutOnButton");
}

void Camp::Compose(const DREquipment& row) {
    Tap("FragmentButton");
    // Rows are compared by address, so the caller must pass the table's own row and not a copy.
    Tap(FindSlot<FragmentSlot>([&](const FragmentSlot* slot) { return &slot->Row() == &row; })->GetNode());
    Tap("ComposeButton");
}

void Camp::Train() {
    Tap("TabBar/Technology");
    for (const DRTrain& row : GameEntry::Table<DRTrain>().All()) {
        // Each tap counts as one level, which gives the next price without reading the level
        // again. A price out of reach ends only this row, as a later one may be cheaper.
        for (int level = TrainningManager::LevelOf(row); HasReached(row.Unlock) && level < row.MaxLevel;
             ++level) {
            const TrainningManager::Price price = TrainningManager::CalculateCost(row, level);
            if (!price.CanBePaid())
                break;
            Tap(ButtonOfRow(row.Name, price.InTeachPoints ? "UnlockButton" : "TrainButton"));
        }
    }
}

void Camp::Tap(std::string_view name) {
    m_Driver.Tap(name, kPatience);
    m_Driver.Frames(kPauseFrames);
}

// Finds the control by identity, since slots of a list can share a name. The elements are fetched
// again after each scroll because their areas have moved.
void Camp::Tap(Node& control) {
    constexpr int kMaxSwipes = 50;
    for (int swipe = 0; swipe < kMaxSwipes; ++swipe) {
        for (const Element& element : m_Driver.Elements()) {
            if (element.Target.Get() == &control && element.Tappable) {
                m_Driver.Tap(element.Area.Center());
                m_Driver.Frames(kPauseFrames);
                return;
            }
        }
        ScrollToward(control);
    }
    throw DriveError("the bot cannot reach " + control.Path());
}

void Camp::ScrollToward(Node& control) {
    const ScrollView* list = ListAround(control);
    std::vector<Element> shown = m_Driver.Elements();
    // The drag has to start on something inside the same list, or it would not move that list. For
    // a control outside any list this keeps the others outside one, hence the check for null
    // below.
    std::erase_if(shown, [list](const Element& element) { return ListAround(*element.Target) != list; });
    if (list && !shown.empty()) {
        constexpr float kSwipeShare = 0.1f;
        // A control above the list's own position is brought in by pulling the content down, one
        // below by pushing it up. In a window 1000 high, each drag covers 100, short enough not to
        // skip past the control.
        const float down = control.Position().y > list->GetNode().Position().y ? 1.f : -1.f;
        const Vec2 window = m_Driver.Host().WindowSize();
        const Vec2 from = shown[shown.size() / 2].Area.Center();
        m_Driver.Drag(from, from + Vec2(0, down * kSwipeShare * window.y), kPauseFrames);
    }
    // Lets the list come to rest before the areas are read again, and gives a control that is not
    // shown yet time to appear.
    m_Driver.Frames(4 * kPauseFrames);
}

} // namespace Kavren
