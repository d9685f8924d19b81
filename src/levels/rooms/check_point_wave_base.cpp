/*
 * Turns spawn points into monsters and ends the wave when the event for the last death arrives.
 * The room sets up all its waves in advance, but a wave listens for that event only from its
 * activation until it ends or is disabled.
 */
#include "levels/rooms/check_point_wave_base.h"

#include "levels/rooms/check_point_base.h"
#include "levels/rooms/check_point_manager_base.h"
#include "monsters/monster_logic.h"
#include "platform/core/errors.h"
#include "platform/tween/tween.h"
#include "shell/game_entry.h"

namespace Kavren {

int CheckPointWaveBase::SetUpPosCreate(CheckPointBase& room) {
    m_CheckPoint = &room;
    // Without this, a second setup would double the points.
    PosCreate.clear();
    for (const Node* point : GetNode().FindAllWithTag("MonsterSpawnPoint")) {
        // The name is the monster's id: a node named "12" shows monster 12.
        const std::optional<int> monsterId = ParseInt(point->Name());
        if (!monsterId)
            throw AssetError(point->Path(), "a spawn point's name must be a row of the Monster table");
        PosCreate.push_back({*monsterId, point->Position()});
    }
    return static_cast<int>(PosCreate.size());
}

void CheckPointWaveBase::OnActive() {
    GameEntry::Event().Subscribe<OnAllActorsDeadInWaveEvent>(this, [this](const auto&) { OnFinsh(); });
    CheckPointManagerBase& manager = *m_CheckPoint->CpManager;
    manager.DoCpAction(m_Rules.StartAction);
    // The count is announced before the delay, ahead of the first monster.
    manager.Actors().InitForNewCheckPointWave(static_cast<int>(PosCreate.size()));
    ScheduleActors();
}

void CheckPointWaveBase::OnDisable() {
    GameEntry::Event().UnsubscribeAll(this);
}

void CheckPointWaveBase::ScheduleActors() {
    Tween::Delay(*this, m_Rules.Delay, [this] { CreateActor(); });
}

void CheckPointWaveBase::CreateActor() {
    // The multipliers are read only now, after the room's start action has set them.
    for (const WavePosCreate& point : PosCreate)
        EntityExtension::ShowMonster(point.MonsterID, point.Position,
                                     {m_CheckPoint->m_HpExtra, m_CheckPoint->m_AttackExtra});
}

void CheckPointWaveBase::OnFinsh() {
    // A wave ends once, even if a monster were to come and go in its room afterwards.
    GameEntry::Event().UnsubscribeAll(this);
    m_CheckPoint->CpManager->DoCpAction(m_Rules.EndAction);
    // Comes last, as it may switch this wave off and start the next.
    m_CheckPoint->OnWaveFinished();
}

} // namespace Kavren
