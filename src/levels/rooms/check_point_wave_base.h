#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <string_view>
#include <vector>

namespace Kavren {

class CheckPointBase;

/// One wave of a room, in either mode: it shows a monster at each of its spawn points, and hands over when
/// the last is gone. A wave without spawn points never ends, which is how a room without a fight stands.
class CheckPointWaveBase : public Component {
public:
    /// Reads the spawn points below it, and tells how many there are.
    int SetUpPosCreate(CheckPointBase& room);
    void OnActive();
    void OnDisable() override;

protected:
    struct Rules {
        std::string_view StartAction;
        std::string_view EndAction;
        /// From the wave's start to its monsters.
        float Delay;
    };
    explicit CheckPointWaveBase(Rules rules) : m_Rules(rules) {}

    virtual void ScheduleActors();
    void CreateActor();

    CheckPointBase* m_CheckPoint = nullptr;

private:
    struct WavePosCreate {
        int MonsterID;
        Vec3 Position;
    };

    void OnFinsh();

    Rules m_Rules;
    std::vector<WavePosCreate> PosCreate;
};

} // namespace Kavren
