#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <string_view>
#include <vector>

namespace Kavren {

class CheckPointManagerBase;
class CheckPointWaveBase;

/// One room of a layout, in either mode. Activating it runs its start action, brings the hero in and starts
/// its first wave; after the last wave it runs its end action.
class CheckPointBase : public Component {
public:
    void OnAwakeInit(CheckPointManagerBase& manager, int index);
    void OnActive();
    /// The current wave's last monster is gone.
    void OnWaveFinished();

    CheckPointManagerBase* CpManager = nullptr;
    CheckPointBase* NextCheckPoint = nullptr;
    /// Its position in the layout.
    int Index = 0;
    /// The multipliers of its monsters, which its start action sets.
    float m_HpExtra = 1;
    float m_AttackExtra = 1;

protected:
    struct Actions {
        std::string_view Start;
        /// Empty for none.
        std::string_view End;
    };
    /// Asked at each activation, before the start action runs.
    virtual Actions Prepare() = 0;
    /// Times the first wave; the hero has been placed or is about to drop in.
    virtual void ScheduleFirstWave(bool isFirstRoom);

    void StartFirstWave() { SetCurCheckPointWave(0); }

private:
    void DropHeroIn();
    void SetCurCheckPointWave(std::size_t index);
    void OnFinsh();

    std::vector<CheckPointWaveBase*> Waves;
    std::size_t m_CurWave = 0;
    Vec3 PlayerSpawnPoint{0};
    int TotalActorCount = 0;
    std::string_view m_EndAction;
};

} // namespace Kavren
