#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Kavren {

/// Runs a saw back and forth between its sibling "0" and the node tagged "GearEnd" below that, with its
/// sparks trailing behind.
class GearController final : public Component {
public:
    void Init();
    /// Its room has been left.
    void OnDisable() override { m_Run.ExpireHandles(); }

private:
    void PingPong();
    void Travel(Vec3 target, float sparkSide);

    Vec3 from{0};
    Vec3 to{0};
    Node* huoxingzi = nullptr;
    /// Owns the steps that are under way.
    Object m_Run;
};

} // namespace Kavren
