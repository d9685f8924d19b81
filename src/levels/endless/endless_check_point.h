#pragma once

#include "levels/endless/endless_level_manager.h"
#include "levels/rooms/check_point_base.h"
#include "levels/rooms/check_point_manager_base.h"
#include "levels/rooms/check_point_wave_base.h"

namespace Kavren {

/// The endless layout: a ring of a hundred rooms, in the theme of a chapter drawn for this battle. A room can
/// be played again as it stands, so the ring simply goes round.
class EndlessCheckPointManager final : public CheckPointManagerBase {
public:
    static constexpr int kRingSize = 100;

    void DoCpAction(std::string_view command) override;
    void OnFinsh() override { DoCpAction("EndlessChapterEndAction"); }

    std::optional<EndlessLevelManager> m_EndlessLevelManager;
    int randomChapter = 1;

private:
    int BeginRun() override;
    void InitCheckPoint() override;
};

class EndlessCheckPoint final : public CheckPointBase {
    Actions Prepare() override {
        return {"EndlessStartMoveForCheckPointInit", "EndlessStopMoveForCheckPointClear"};
    }
};

class EndlessCheckPointWave final : public CheckPointWaveBase {
public:
    EndlessCheckPointWave()
        : CheckPointWaveBase({"EndlessContinueMoveForWaveCreate", "EndlessStopMoveForWaveClear", 0.2f}) {}
};

} // namespace Kavren
