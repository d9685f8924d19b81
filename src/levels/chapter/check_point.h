#pragma once

#include "levels/rooms/check_point_base.h"
#include "levels/rooms/check_point_wave_base.h"

namespace Kavren {

class CheckPointManager;

/// A room of a chapter: a tutorial room, the start room or a fighting room. The last one takes its time, and
/// shows its boss's banner.
class CheckPoint final : public CheckPointBase {
private:
    Actions Prepare() override;
    void ScheduleFirstWave(bool isFirstRoom) override;
    void ResumeAndStartFirstWave();
};

/// A wave of a chapter's room. The tutorial's waits until the player starts a drag.
class CheckPointWave final : public CheckPointWaveBase {
public:
    CheckPointWave() : CheckPointWaveBase({"ContinueMoveForWaveCreate", "StopMoveForWaveClear", 0.25f}) {}

private:
    void ScheduleActors() override;
};

} // namespace Kavren
