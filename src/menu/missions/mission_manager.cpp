/*
 * Turns saved start seconds into mission states: nothing ticks here, and a query compares a stamp
 * with the menu clock. The menu rows poll StatusOf and call Start, and a claim comes back as an
 * event that clears the stamp and pays. A stamp of 0 means not started, so clearing it is what
 * makes a mission startable again.
 */
#include "menu/missions/mission_manager.h"

#include "menu/main/menu_form.h"
#include "menu/missions/mission_panel_ctrl.h"
#include "shell/events/level_events.h"
#include "shell/profile/profile.h"
#include "shell/sdk/sdk_manager.h"
#include "shell/utility/gold_utility.h"
#include "shell/utility/timer_utility.h"

#include <fmt/core.h>

#include <optional>

namespace Kavren {

namespace {

namespace Key = Constant::Game;

constexpr int kCoolingMission = 1;
constexpr int kClaimsBeforeCooling = 3;

std::string StartKey(int id) {
    return Constant::Numbered(Key::MissionRestWaitTime, id);
}

/// Negative once the time is over; nothing for a timer that has not been started.
std::optional<std::int64_t> SecondsLeftOf(std::string_view startKey, float seconds) {
    const std::int64_t start = ProfileReader::GetGlobalData(startKey);
    if (start == 0)
        return std::nullopt;
    // With a start of 1000 and 60 seconds, clock 1060 gives 0, which still counts as running; 1061
    // gives -1, which is over.
    return start + Truncate(seconds) - TimerUtility::MenuClock();
}

} // namespace

MissionManager::MissionManager(MenuForm& form) {
    form.m_MissionPanelCtrl->CreateMissionUIItem();
    GameEntry::Event().Subscribe(this, &MissionManager::OnMissionComplete);
}

MissionManager::Status MissionManager::StatusOf(const DRMission& row) {
    if (const auto left = SecondsLeftOf(StartKey(row.Id), row.WaitTime))
        return {*left < 0 ? MissionState::Done : MissionState::Running, *left};
    if (row.Id == kCoolingMission) {
        // This stamp is not cleared afterwards: once the time is over the result is negative and
        // the mission falls through to Idle.
        if (const auto left = SecondsLeftOf(Key::Mission1RestColdTime, row.ColdTime); left && *left >= 0)
            return {MissionState::Cooling, *left};
    }
    return {};
}

void MissionManager::Start(const DRMission& row) {
    const int now = TimerUtility::MenuClock();
    if (row.Id == kCoolingMission &&
        ProfileReader::GetGlobalData(Key::Mission1ReceiveTime) >= kClaimsBeforeCooling) {
        // The press that follows the third claim starts only the cool-down. The mission's own
        // stamp stays 0, so StatusOf gets past the wait timer, and the player must press start
        // again afterwards.
        ProfileSaver::SaveGlobalData(Key::Mission1ReceiveTime, 0);
        ProfileSaver::SaveGlobalData(Key::Mission1RestColdTime, now);
    } else {
        ProfileSaver::SaveGlobalData(StartKey(row.Id), now);
    }
    SdkManager::LogAppEvent("taskStart");
}

void MissionManager::OnMissionComplete(const MissionCompleteEvent& event) {
    ProfileSaver::SaveGlobalData(StartKey(event.MissionIndex), 0);
    if (event.MissionIndex == kCoolingMission)
        ProfileReader::AddOrSubtract(Key::Mission1ReceiveTime, 1);
    ProfileReader::AddOrSubtract(Key::TeachPoint, event.TeachPoint);
    ProfileReader::AddOrSubtract(Key::Gold, event.GoldNum);
    // Both counters change before either event goes out, so a listener that reads them finds the
    // whole reward.
    GameEntry::Event().Fire(OnGoldCollectEvent{});
    GameEntry::Event().Fire(OnTeachPointChangeEvent{});
    SdkManager::CreateWarnText(
        fmt::format("Gain Tp:{} Gold:{}", event.TeachPoint, GoldUtility::SwitchGoldUnit(event.GoldNum)));
}

} // namespace Kavren
