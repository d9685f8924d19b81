/*
 * Runs one room from setup to its end. Setup counts the spawn points of all waves and leaves every
 * wave inactive; activation passes that total to the actor factory, brings the hero in and starts
 * wave 0. Each finished wave reports back here, which starts the next one or ends the room. The
 * room never activates its successor itself: the manager does that.
 */
#include "levels/rooms/check_point_base.h"

#include "battle/hero/player_ai.h"
#include "battle/hero/player_logic.h"
#include "levels/rooms/check_point_manager_base.h"
#include "levels/rooms/check_point_wave_base.h"
#include "levels/rooms/gear_controller.h"
#include "platform/core/errors.h"
#include "platform/tween/tween.h"
#include "shell/events/level_events.h"
#include "shell/game_entry.h"

namespace Kavren {

void CheckPointBase::OnAwakeInit(CheckPointManagerBase& manager, int index) {
    CpManager = &manager;
    Index = index;
    PlayerSpawnPoint = GetNode().Require("spawnPoint/player").Position();
    Waves = GetNode().GetAllInChildren<CheckPointWaveBase>();
    if (Waves.empty())
        throw AssetError(GetNode().Path(), "a room needs a wave");
    m_CurWave = 0;
    TotalActorCount = 0;
    for (CheckPointWaveBase* wave : Waves) {
        TotalActorCount += wave->SetUpPosCreate(*this);
        wave->GetNode().SetActive(false);
    }
}

void CheckPointBase::OnActive() {
    CpManager->Actors().GetCurrentCPActorCount(TotalActorCount);
    const Actions actions = Prepare();
    // Only a view is kept, so the text from `Prepare` must outlive the room's fight.
    m_EndAction = actions.End;
    // A spawn point with z other than 0 marks a small room.
    CpManager->Scenery.SetUp(PlayerSpawnPoint.z != 0);
    CpManager->DoCpAction(actions.Start);

    // Read before the hero is placed, since the drop sets `IsEnterGame` half a second later.
    const bool isFirstRoom = !CpManager->IsEnterGame;
    if (isFirstRoom)
        DropHeroIn();
    else
        CpManager->Actors().SetUpPlayerPositionForGameStart(PlayerSpawnPoint, true);
    ScheduleFirstWave(isFirstRoom);

    for (GearController* gear : GetNode().GetAllInChildren<GearController>())
        if (gear->IsLive())
            gear->Init();
}

void CheckPointBase::ScheduleFirstWave(bool isFirstRoom) {
    // The drop takes 0.5 s, which leaves the hero a second on the ground before wave 0.
    if (isFirstRoom)
        Tween::Delay(*this, 1.5f, [this] { StartFirstWave(); });
    else
        StartFirstWave();
}

void CheckPointBase::DropHeroIn() {
    GameEntry::Event().Fire(LoadSceneResSuccessEvent{});
    PlayerLogic& hero = CpManager->Actors().MainPlayer;
    hero.Teleport(PlayerSpawnPoint + kUp * 20.f);
    hero.m_PlayerAI->StartToAI = true;
    Tween::Delay(*this, 0.5f, [this] {
        CpManager->Actors().SetUpPlayerPositionForGameStart(PlayerSpawnPoint, false);
        CpManager->IsEnterGame = true;
    });
}

void CheckPointBase::SetCurCheckPointWave(std::size_t index) {
    Waves[m_CurWave]->GetNode().SetActive(false);
    m_CurWave = index;
    Waves[index]->GetNode().SetActive(true);
    Waves[index]->OnActive();
}

void CheckPointBase::OnWaveFinished() {
    // With three waves, 0 and 1 lead on to the next, and 2 ends the room.
    if (m_CurWave + 1 < Waves.size())
        SetCurCheckPointWave(m_CurWave + 1);
    else
        OnFinsh();
}

void CheckPointBase::OnFinsh() {
    CpManager->Actors().AbsorbAllCoins();
    CpManager->Actors().ClearActorsOnGotoNextCheckPoint();
    if (!m_EndAction.empty())
        CpManager->DoCpAction(m_EndAction);
    // Only the layout's last room has no successor.
    if (!NextCheckPoint)
        CpManager->OnFinsh();
}

} // namespace Kavren
