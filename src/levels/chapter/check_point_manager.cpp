/*
 * Lays out a chapter run and moves it from room to room. BeginRun sets the flags and the reward
 * manager from the profile and the level, InitCheckPoint loads the chapter's lists and enters the
 * right room, and OnGotoNextCheckPoint either wins the chapter or goes on.
 */
#include "levels/chapter/check_point_manager.h"

#include "levels/chapter/chapter_actions.h"
#include "levels/game/game_base.h"
#include "levels/rooms/check_point_base.h"
#include "shell/tables/level_rows.h"

namespace Kavren {

namespace {
constexpr int kTutorialRooms = 2;
}

void CheckPointManager::DoCpAction(std::string_view command) {
    RunRoomAction(CheckPointActionFactory(), command, *this);
}

void CheckPointManager::OnLeave() {
    m_BattleGuideMgr.ClearGuideItems();
    // The unfinished tutorial will be played again, and its monsters are to wait for the first drag again.
    if (IsGuideMode)
        ProfileSaver::SaveGlobalData(Constant::Game::ReleaseToCreate, 0);
    CheckPointManagerBase::OnLeave();
}

int CheckPointManager::BeginRun() {
    const int chapter = ProfileReader::PlayingChapter();
    IsGuideMode = chapter == 1 && ProfileReader::GetGlobalData(Constant::Game::FirstTimeBattle) == 0;
    IsEmptyRoom = GameBase::Level == 0 && !IsGuideMode;
    // Has to precede the next line, which reads the chapter's row through it.
    m_GoodManager.emplace(chapter);
    GameBase::IsLastLevel = !IsGuideMode && GameBase::Level == m_GoodManager->Chapter.MaxLevel;
    return chapter;
}

void CheckPointManager::InitCheckPoint() {
    DoCpAction("ChapterStartAction");
    if (IsGuideMode) {
        // Rooms 0 and 1 are the tutorial and room 2 is the start room, so the second lesson leads
        // straight to room 3.
        RoomAt(kTutorialRooms - 1).NextCheckPoint = &RoomAt(kTutorialRooms + 1);
        SetCurCheckPoint(RoomAt(0));
    } else {
        // At level 7, chapter 1 resumes in room 9 and another chapter in room 7.
        SetCurCheckPoint(RoomAt(GameBase::Level + (m_GoodManager->Chapter.Id == 1 ? kTutorialRooms : 0)));
    }
}

void CheckPointManager::OnGotoNextCheckPoint() {
    if (GameBase::IsLastLevel) {
        m_GoodManager->IsPassChapter = true;
        GameBase::PauseGame(*this);
        GameEntry::Event().Fire(GameWinEvent{GameWinEvent::Sender::CheckPointManager});
        return;
    }
    m_BattleGuideMgr.ClearGuideItems();
    // The clear has already raised the level, so this describes the room about to be entered. It
    // must be set before the base class moves on, because that room's first wave depends on it.
    GameBase::IsLastLevel = GameBase::Level == m_GoodManager->Chapter.MaxLevel;
    CheckPointManagerBase::OnGotoNextCheckPoint();
}

} // namespace Kavren
