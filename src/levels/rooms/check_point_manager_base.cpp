/*
 * Drives a layout from loading to leaving. The rooms are gathered on the first update that finds
 * the scenery loaded, and the battle ticks from that same update on. After that, an event moves
 * the run on to the next room, and one room at a time is active.
 */
#include "levels/rooms/check_point_manager_base.h"

#include "levels/rooms/check_point_base.h"
#include "platform/core/errors.h"
#include "shell/game_entry.h"

namespace Kavren {

void CheckPointManagerBase::OnInit(PlayerLogic& player) {
    GameEntry::Event().Subscribe<OnGotoNextCheckPointEvent>(this,
                                                            [this](const auto&) { OnGotoNextCheckPoint(); });
    // `BeginRun` comes first because its result picks the theme to load.
    Scenery.Load(BeginRun(), *GetNode().Parent());
    m_BattleManager.emplace(player);
}

void CheckPointManagerBase::OnUpdate() {
    if (!Scenery.IsLoaded())
        return;
    // Activating a room uses the scenery's nodes without a check, so this has to wait for the
    // load.
    if (!IsInitDone) {
        IsInitDone = true;
        CollectCheckPoints();
        InitCheckPoint();
    }
    m_BattleManager->OnUpdate();
    m_BattleManager->OnLatedUpdate();
}

void CheckPointManagerBase::OnLeave() {
    // From here on `Actors()` has no battle to reach.
    m_BattleManager.reset();
    Scenery.Destroy();
    GetNode().Destroy();
}

void CheckPointManagerBase::OnGotoNextCheckPoint() {
    // Needs a current room that has a successor.
    SetCurCheckPoint(*CurPoint->NextCheckPoint);
}

void CheckPointManagerBase::CollectCheckPoints() {
    CheckPoints = GetNode().GetAllInChildren<CheckPointBase>();
    for (std::size_t i = 0; i < CheckPoints.size(); ++i) {
        CheckPoints[i]->OnAwakeInit(*this, static_cast<int>(i));
        CheckPoints[i]->NextCheckPoint = i + 1 < CheckPoints.size() ? CheckPoints[i + 1] : nullptr;
        CheckPoints[i]->GetNode().SetActive(false);
    }
}

CheckPointBase& CheckPointManagerBase::RoomAt(int position) const {
    if (position < 0 || position >= static_cast<int>(CheckPoints.size()))
        throw AssetError(GetNode().Name(), "the layout has no room at position " + std::to_string(position));
    return *CheckPoints[position];
}

void CheckPointManagerBase::SetCurCheckPoint(CheckPointBase& point) {
    // There is no room to switch off when the first one starts.
    if (CurPoint)
        CurPoint->GetNode().SetActive(false);
    CurPoint = &point;
    point.GetNode().SetActive(true);
    point.OnActive();
}

} // namespace Kavren
