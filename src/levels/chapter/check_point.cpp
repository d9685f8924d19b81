/*
 * Chooses how a chapter's room begins and when its monsters appear. Prepare picks the start and
 * clear actions from the manager's flags, which earlier actions have updated. ScheduleFirstWave
 * then delays the last room's wave, with a pause if a boss is announced, and the shooting lesson's
 * wave holds its actors back until a drag event arrives.
 */
#include "levels/chapter/check_point.h"

#include "levels/chapter/chapter_manager.h"
#include "levels/chapter/check_point_manager.h"
#include "levels/game/game_base.h"
#include "platform/tween/tween.h"
#include "shell/assets/custom_resource_mgr.h"
#include "shell/tables/level_rows.h"

namespace Kavren {

namespace {

constexpr int kShootingLesson = 1;

// The cast is unchecked: these rooms must belong to a CheckPointManager.
CheckPointManager& ManagerOf(const CheckPointBase& room) {
    return static_cast<CheckPointManager&>(*room.CpManager);
}

} // namespace

CheckPoint::Actions CheckPoint::Prepare() {
    CheckPointManager& manager = ManagerOf(*this);
    manager.Scenery.ShowNumber(GameBase::Level);
    if (manager.IsGuideMode && Index == kShootingLesson)
        return {"GuideCheckPoint2Init", "GuideCheckPoint2Clear"};
    // The first tutorial room has no clear action, because its start already leads out.
    if (manager.IsGuideMode)
        return {"GuideCheckPoint1Init", ""};
    if (manager.IsEmptyRoom)
        return {"EmptyCheckPointStart", "EmptyCheckPointClear"};
    return {"StartMoveForCheckPointInit", "StopMoveForCheckPointClear"};
}

void CheckPoint::ScheduleFirstWave(bool isFirstRoom) {
    // A reference to the table row's own text, because the delayed banner reads it after this
    // function has returned. The text "0" stands for no banner.
    const std::string& boss = ChapterManager::Playing().ShowBoss;
    if (!GameBase::IsLastLevel) {
        CheckPointBase::ScheduleFirstWave(isFirstRoom);
    } else if (boss == "0") {
        Tween::Delay(*this, 1.5f, [this] { ResumeAndStartFirstWave(); });
    } else {
        GameBase::PauseGame(*this);
        const auto showBanner = [&boss] { CustomResourceMgr::InstantiateObject(boss + "/" + boss); };
        if (isFirstRoom)
            showBanner();
        else
            Tween::Delay(*this, 1.5f, showBanner);
        // In a later room the banner comes at 1.5 seconds and the wave at 3.3, which leaves the
        // banner 1.8 seconds; in a first room it has 2.
        Tween::Delay(*this, isFirstRoom ? 2.f : 3.3f, [this] { ResumeAndStartFirstWave(); });
    }
}

void CheckPoint::ResumeAndStartFirstWave() {
    GameBase::ResumeGame(*this);
    StartFirstWave();
}

void CheckPointWave::ScheduleActors() {
    const bool isLesson = ManagerOf(*m_CheckPoint).IsGuideMode && m_CheckPoint->Index == kShootingLesson;
    // Once the setting is 1 the joystick reports no more drags, so a replayed lesson must not wait for one.
    if (!isLesson || ProfileReader::GetGlobalData(Constant::Game::ReleaseToCreate) != 0) {
        CheckPointWaveBase::ScheduleActors();
        return;
    }
    GameEntry::Event().Subscribe<OnReleaseToCreateActorEvent>(this, [this](const auto&) {
        // Unsubscribing on the first drag keeps later drags from creating the actors again.
        GameEntry::Event().Unsubscribe<OnReleaseToCreateActorEvent>(this);
        ProfileSaver::SaveGlobalData(Constant::Game::ReleaseToCreate, 1);
        CreateActor();
    });
}

} // namespace Kavren
