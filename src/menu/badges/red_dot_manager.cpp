/*
 * Answers each question afresh from the tables, the inventory and the profile, and keeps no state
 * of its own. One hit is enough for a yes.
 */
#include "menu/badges/red_dot_manager.h"

#include "menu/inventory/inventory_manager.h"
#include "menu/missions/mission_manager.h"
#include "menu/training/trainning_manager.h"
#include "shell/profile/profile.h"

#include <algorithm>

namespace Kavren::RedDotManager {

namespace {

template <class Range, class Predicate>
bool Any(const Range& range, Predicate predicate) {
    // Stops at the first match; an empty range gives false.
    return std::any_of(range.begin(), range.end(), predicate);
}

} // namespace

bool ReturnMissionModuleRedDot() {
    return Any(GameEntry::Table<DRMission>().All(), [](const DRMission& row) {
        return MissionManager::StatusOf(row).State == MissionState::Done;
    });
}

bool ReturnTrainingModuleRedDot() {
    return Any(GameEntry::Table<DRTrain>().All(), [](const DRTrain& row) {
        const int level = TrainningManager::LevelOf(row);
        // The level is tested first, so no cost is worked out for a training that is already at
        // its maximum.
        return level < row.MaxLevel && TrainningManager::CalculateCost(row, level).CanBePaid();
    });
}

bool ReturnEquipModuleRedDot() {
    // The inventory is searched only when no equipment can be composed.
    return Any(GameEntry::Table<DREquipment>().All(), InventoryManager::CanCompose) ||
           Any(InventoryManager::m_InventoryItemDic,
               [](const auto& entry) { return InventoryManager::CanUpgradeAccessory(*entry.second); });
}

bool ReturnBattleModuleRedDot() {
    namespace Key = Constant::Game;
    const auto get = ProfileReader::GetGlobalData;
    // The free boxes are flags that must equal 1, while keys and video uses are counts, where
    // anything above 0 will do.
    return get(Key::NormalBoxFreeToUse) == 1 || get(Key::AdvanceBoxFreeToUse) == 1 ||
           get(Key::NormalBoxKey) > 0 || get(Key::AdvanceBoxKey) > 0 || get(Key::AdsNormalTimes) > 0;
}

} // namespace Kavren::RedDotManager
