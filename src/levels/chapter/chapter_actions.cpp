/*
 * Runs the scripted moments of a chapter's rooms. CheckPointManager::DoCpAction finds an action by
 * its class name and hands it the manager, through whose fields and GameBase::Level the actions
 * pass values on. The chapter's start parses the lists that a fighting room's start indexes, so it
 * has to come first. Clearing a fighting room raises the level at once and leaves the experience,
 * the question and the doors to delayed calls.
 */
#include "levels/chapter/chapter_actions.h"

#include "levels/chapter/chapter_manager.h"
#include "levels/chapter/check_point_manager.h"
#include "levels/chapter/custom_sound_mgr.h"
#include "levels/game/game_base.h"
#include "levels/rooms/check_point_base.h"
#include "platform/tween/tween.h"
#include "shell/events/level_events.h"
#include "shell/procedures/procedure_main.h"
#include "shell/sdk/sdk_manager.h"
#include "shell/tables/rows.h"

namespace Kavren {

namespace {

namespace Key = Constant::Game;

// GameBase::Level divided by this is the index of a multiplier: levels 1 to 4 read entry 0 and
// level 30 reads entry 6, so a chapter of 30 rooms needs seven entries.
constexpr int kRoomsPerMultiplier = 5;

/// The way out of a room that asks for nothing more: the door after a second, then the halo.
void LeadOut(CheckPointManager& cm) {
    Sequence(cm).Wait(1).Call([&cm] { cm.Scenery.OpenDoors(); }).Wait(0.2f).Call([&cm] {
        cm.Scenery.SetFrontTrigger(false);
        cm.Scenery.ShowDoorHalo();
    });
}

struct ChapterStartAction : CheckPointAction {
    void DoAction(CheckPointManager& cm) override {
        const DRLevelData& chapter = cm.m_GoodManager->Chapter;
        CustomSoundMgr::PlayChapterBGMusic(chapter.Id);
        cm.CurrentChapterAttackExtraValueList = ChapterManager::PraseLeveDataString(chapter.DamageExtras);
        cm.CurrentChapterHpExtraValueList = ChapterManager::PraseLeveDataString(chapter.HpExtras);
        cm.CurrentQuestionDic = ChapterManager::InitQuestionDic(chapter);
    }
};

struct EmptyCheckPointStart : CheckPointAction {
    void DoAction(CheckPointManager& cm) override {
        cm.Scenery.SetFrontTrigger(false);
        LeadOut(cm);
        // With the flag down and the level at 1, CheckPoint::Prepare treats the next room as the
        // first fighting room.
        cm.IsEmptyRoom = false;
        GameBase::Level = 1;
    }
};

struct StartMoveForCheckPointInit : CheckPointAction {
    void DoAction(CheckPointManager& cm) override {
        cm.Scenery.CloseDoors();
        const int group = GameBase::Level / kRoomsPerMultiplier;
        // at() throws std::out_of_range when the chapter's list is too short for the level.
        cm.CurPoint->m_HpExtra = cm.CurrentChapterHpExtraValueList.at(group);
        cm.CurPoint->m_AttackExtra = cm.CurrentChapterAttackExtraValueList.at(group);
        GameBase::m_TrapAttackExtra = cm.CurPoint->m_AttackExtra;
        GameEntry::Event().Fire(OnCheckPointStartEvent{});
    }
};

struct StopMoveForCheckPointClear : CheckPointAction {
    void DoAction(CheckPointManager& cm) override {
        const DRLevelData& chapter = cm.m_GoodManager->Chapter;
        const int cleared = GameBase::Level;
        SdkManager::LogAppEvent(fmt::format("finishStage {} Level  {}", chapter.Id, cleared));
        // cleared keeps the old level for the record and the delayed reward. The cap holds the
        // level at MaxLevel after the last room, so the run's progress stops at 1.
        GameBase::Level = std::min(cleared + 1, chapter.MaxLevel);
        const std::string best = Constant::Numbered(Key::EachChapterPlayedGameLevel, chapter.Id);
        // A replay that ends earlier leaves the stored best level as it was.
        ProfileSaver::SaveGlobalData(best, std::max(cleared, ProfileReader::GetGlobalData(best)));
        cm.m_GoodManager->GainGoldRewardForCheckPoint();

        // The four delays all count from the clear. cleared is copied because the reward runs
        // after this call has returned.
        Tween::Delay(cm, 1.25f, [&cm, cleared] { Reward(cm, cleared); });
        Tween::Delay(cm, 2, [&cm] { cm.Scenery.OpenDoors(); });
        Tween::Delay(cm, 2.2f, [&cm] { cm.Scenery.ShowDoorHalo(); });
        Tween::Delay(cm, 2.95f, [&cm] { cm.Scenery.SetFrontTrigger(false); });
    }

    static void Reward(CheckPointManager& cm, int cleared) {
        // The last room gives no experience: with 30 rooms, clearing room 29 pays row 29 and
        // clearing room 30 pays none.
        if (cleared < cm.m_GoodManager->Chapter.MaxLevel)
            GameEntry::Event().Fire(
                OnReceiveExperienceEvent{GameEntry::Table<DRExperienceTable>().Get(cleared).ExperienceValue});
        if (const auto question = cm.CurrentQuestionDic.find(cleared);
            question != cm.CurrentQuestionDic.end())
            ProcedureMain::Current()->OpenForm(UIFormId::QuestionForm, question->second);
    }
};

struct GuideCheckPoint1Init : CheckPointAction {
    void DoAction(CheckPointManager& cm) override {
        SdkManager::LogAppEvent("tutorial 1");
        cm.m_BattleGuideMgr.CreateGuideArrowItems("Drag to move");
        LeadOut(cm);
    }
};

struct GuideCheckPoint2Init : CheckPointAction {
    void DoAction(CheckPointManager& cm) override {
        SdkManager::LogAppEvent("tutorial 2");
        cm.m_BattleGuideMgr.CreateGuideArrowItems("Release to fire");
        cm.Scenery.CloseDoors();
        // The room after the tutorial is the first fighting room, and GuideCheckPoint2Clear does
        // not raise the level.
        GameBase::Level = 1;
    }
};

struct GuideCheckPoint2Clear : CheckPointAction {
    void DoAction(CheckPointManager& cm) override {
        // Ending guide mode here lets the next room start as a fighting room and keeps OnLeave
        // from resetting the lesson. The saved 1 stops BeginRun from choosing the tutorial again.
        cm.IsGuideMode = false;
        ProfileSaver::SaveGlobalData(Key::FirstTimeBattle, 1);
        LeadOut(cm);
    }
};

// Moments at which nothing happens so far.
struct ChapterEndAction : CheckPointAction {};
struct EmptyCheckPointClear : CheckPointAction {};
struct ContinueMoveForWaveCreate : CheckPointAction {};
struct StopMoveForWaveClear : CheckPointAction {};

} // namespace

// Built on the first call and shared afterwards. CheckPoint, CheckPointWave and CheckPointManager
// name these classes in strings, so renaming one means changing its string too.
const Registry<CheckPointAction>& CheckPointActionFactory() {
    static const Registry<CheckPointAction> factory =
        Registry<CheckPointAction>()
            .Add<ChapterStartAction, ChapterEndAction, EmptyCheckPointStart, EmptyCheckPointClear>()
            .Add<StartMoveForCheckPointInit, StopMoveForCheckPointClear>()
            .Add<ContinueMoveForWaveCreate, StopMoveForWaveClear>()
            .Add<GuideCheckPoint1Init, GuideCheckPoint2Init, GuideCheckPoint2Clear>();
    return factory;
}

} // namespace Kavren
