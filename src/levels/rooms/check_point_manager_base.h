#pragma once

#include "battle/battle_manager.h"
#include "levels/rooms/room_scenery.h"

#include <optional>

namespace Kavren {

class CheckPointBase;

/// The root of a layout, in either mode. It loads the scenery, owns the run's battle and ticks it, and leads
/// the hero from room to room.
class CheckPointManagerBase : public Component {
public:
    void OnInit(PlayerLogic& player);
    /// Starts the first room once the scenery is there, and from then on ticks the battle.
    void OnUpdate();
    virtual void OnLeave();

    /// Runs the room action of that class name.
    virtual void DoCpAction(std::string_view command) = 0;
    /// The layout's last room has been cleared.
    virtual void OnFinsh() = 0;

    ActorEntityFactory& Actors() { return m_BattleManager->m_ActorEntityFactory; }

    RoomScenery Scenery;
    CheckPointBase* CurPoint = nullptr;
    /// The hero has dropped into the first room of this battle.
    bool IsEnterGame = false;

protected:
    /// Prepares the mode's own state and tells whose theme the rooms have.
    virtual int BeginRun() = 0;
    /// Links the rooms, runs the start action and activates the first room.
    virtual void InitCheckPoint() = 0;
    virtual void OnGotoNextCheckPoint();

    /// Gathers and sets up the rooms, all inactive, each leading to the one after it.
    void CollectCheckPoints();
    /// Throws `AssetError` when the layout has no such room.
    CheckPointBase& RoomAt(int position) const;
    void SetCurCheckPoint(CheckPointBase& point);

    std::vector<CheckPointBase*> CheckPoints;

private:
    std::optional<BattleManager> m_BattleManager;
    bool IsInitDone = false;
};

} // namespace Kavren
