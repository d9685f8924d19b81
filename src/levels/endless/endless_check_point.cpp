/*
 * Runs the endless game on a ring of rooms that is walked again and again while GameBase::Level
 * keeps rising. BeginRun creates the level manager and draws a chapter, InitCheckPoint closes the
 * ring and enters the room for the level, and the actions scale, clear and reward each room.
 * Because the rooms share one scenery, delayed steps check that the hero is still in the room that
 * scheduled them.
 */
#include "levels/endless/endless_check_point.h"

#include "levels/chapter/custom_sound_mgr.h"
#include "levels/forms/question_form.h"
#include "levels/game/game_base.h"
#include "levels/rooms/check_point_action.h"
#include "menu/leaderboard/leader_board_manager.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "shell/events/level_events.h"
#include "shell/procedures/procedure_main.h"

namespace Kavren {

namespace {

using EndlessCheckPointAction = RoomAction<EndlessCheckPointManager>;

struct EndlessChapterStartAction : EndlessCheckPointAction {
    void DoAction(EndlessCheckPointManager& cm) override {
        cm.m_EndlessLevelManager->GameStart();
        CustomSoundMgr::PlayChapterBGMusic(cm.randomChapter);
    }
};

struct EndlessChapterEndAction : EndlessCheckPointAction {
    void DoAction(EndlessCheckPointManager& cm) override { cm.m_EndlessLevelManager->GameEnd(); }
};

struct EndlessStartMoveForCheckPointInit : EndlessCheckPointAction {
    void DoAction(EndlessCheckPointManager& cm) override {
        cm.Scenery.CloseDoors();
        // Strength follows from the level, not from the room, so a room met again on a later lap
        // gets the values of its new level.
        cm.CurPoint->m_HpExtra = EndlessLevelManager::GetCurrentHpExtra(GameBase::Level);
        cm.CurPoint->m_AttackExtra = EndlessLevelManager::GetCurrentAtkExtra(GameBase::Level);
        GameBase::m_TrapAttackExtra = cm.CurPoint->m_AttackExtra;
        GameEntry::Event().Fire(OnCheckPointStartEvent{});
    }
};

struct EndlessStopMoveForCheckPointClear : EndlessCheckPointAction {
    void DoAction(EndlessCheckPointManager& cm) override {
        // cleared is the finished level and Level already the next one: after level 10, the
        // ranking gets 10 and the profile 11.
        const int cleared = GameBase::Level++;
        LeaderBoardManager::UpdatePlayerRankData(cleared);
        ProfileSaver::SaveGlobalData(Constant::Game::CurrentEndlessPlayedLevel, GameBase::Level);
        cm.Scenery.SetFrontTrigger(false);

        Tween::Delay(cm, 0.25f, [cleared] {
            // Levels 10 and 20 offer a skill, and levels 6, 11 and 16 a question. Level 1 would
            // also leave a remainder of 1, so it is excluded by name.
            if (cleared % 10 == 0)
                ProcedureMain::Current()->OpenForm(UIFormId::EndlessSkillForm);
            else if (cleared % 5 == 1 && cleared != 1)
                ProcedureMain::Current()->OpenForm(UIFormId::QuestionForm, QuestionForm::kGuessQuestion);
        });
        // The way out is free at once, so a quick hero may be in the next room before these are due.
        const auto whileHere = [&cm, room = cm.CurPoint](void (RoomScenery::*step)()) {
            // room is the pointer taken at the clear, while cm.CurPoint is read when the delay
            // ends. If they differ, the step is dropped, since it would open the doors that the
            // next room has just closed.
            return [&cm, room, step] {
                if (cm.CurPoint == room)
                    (cm.Scenery.*step)();
            };
        };
        Tween::Delay(cm, 0.75f, whileHere(&RoomScenery::OpenDoors));
        Tween::Delay(cm, 0.95f, whileHere(&RoomScenery::ShowDoorHalo));
    }
};

struct EndlessContinueMoveForWaveCreate : EndlessCheckPointAction {};
struct EndlessStopMoveForWaveClear : EndlessCheckPointAction {};

} // namespace

void EndlessCheckPointManager::DoCpAction(std::string_view command) {
    static const Registry<EndlessCheckPointAction> EndlessCheckPointActionFactory =
        Registry<EndlessCheckPointAction>()
            .Add<EndlessChapterStartAction, EndlessChapterEndAction>()
            .Add<EndlessStartMoveForCheckPointInit, EndlessStopMoveForCheckPointClear>()
            .Add<EndlessContinueMoveForWaveCreate, EndlessStopMoveForWaveClear>();
    RunRoomAction(EndlessCheckPointActionFactory, command, *this);
}

int EndlessCheckPointManager::BeginRun() {
    m_EndlessLevelManager.emplace();
    // The upper bound is exclusive, so each chapter from 1 to kChapterCount can be drawn. The
    // start action later plays that chapter's music.
    randomChapter = Random::Engine().Range(1, kChapterCount + 1);
    return randomChapter;
}

void EndlessCheckPointManager::InitCheckPoint() {
    Scenery.HideNumber();
    // Without this link the way would end at the last room.
    RoomAt(kRingSize - 1).NextCheckPoint = &RoomAt(0);
    DoCpAction("EndlessChapterStartAction");
    // Levels count from 1 and rooms from 0: level 1 starts in room 0, and so does level kRingSize
    // + 1.
    SetCurCheckPoint(RoomAt((GameBase::Level - 1) % kRingSize));
}

} // namespace Kavren
