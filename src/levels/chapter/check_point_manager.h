#pragma once

#include "levels/chapter/good_manager.h"
#include "levels/rooms/check_point_manager_base.h"
#include "levels/tutorial/battle_guide_mgr.h"

#include <map>

namespace Kavren {

/// The layout of a chapter: a start room and then the fighting rooms in order, whose last door wins the
/// chapter. Chapter 1 has two tutorial rooms in front, which a new player goes through in place of the start
/// room.
class CheckPointManager final : public CheckPointManagerBase {
public:
    void DoCpAction(std::string_view command) override;
    void OnFinsh() override { DoCpAction("ChapterEndAction"); }
    void OnLeave() override;

    std::optional<GoodManager> m_GoodManager;
    BattleGuideMgr m_BattleGuideMgr;
    /// One multiplier for every five rooms.
    std::vector<float> CurrentChapterHpExtraValueList;
    std::vector<float> CurrentChapterAttackExtraValueList;
    std::map<int, int> CurrentQuestionDic;
    bool IsGuideMode = false;
    /// The next room to start is the start room.
    bool IsEmptyRoom = false;

private:
    int BeginRun() override;
    void InitCheckPoint() override;
    void OnGotoNextCheckPoint() override;
};

} // namespace Kavren
