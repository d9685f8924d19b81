#pragma once

#include "platform/core/handle.h"
#include "shell/events/menu_events.h"
#include "shell/tables/menu_rows.h"

#include <cstdint>

namespace Kavren {

class MenuForm;

enum class MissionState { Idle, Running, Done, Cooling };

/// Missions are timed jobs: start one, wait, and claim its TP and gold. Only the start is saved, so they run
/// while the game is closed. The first mission must cool down after every third claim. An instance fills the
/// menu's panel and pays the claims of one visit.
class MissionManager final : public Object {
public:
    struct Status {
        MissionState State = MissionState::Idle;
        /// While it is running or cooling.
        std::int64_t SecondsLeft = 0;
    };

    explicit MissionManager(MenuForm& form);

    static Status StatusOf(const DRMission& row);
    /// Begins the wait, or the cool-down when that is due.
    static void Start(const DRMission& row);

private:
    void OnMissionComplete(const MissionCompleteEvent& event);
};

} // namespace Kavren
