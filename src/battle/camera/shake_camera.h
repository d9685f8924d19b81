#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Kavren {

/// Gives the camera that it is on a short jolt when a room is cleared.
class ShakeCamera final : public Component {
public:
    static void shakeCamera();

    void Awake() override;

private:
    static inline Handle<Node> cam;
    /// The rotation at rest.
    static inline Quat quaternion = kIdentity;
};

} // namespace Kavren
