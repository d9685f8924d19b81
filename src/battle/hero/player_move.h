#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Kavren {

/// The hero's walking, with its footsteps, and its turn toward a target.
class PlayerMove final : public Component {
public:
    void FocusEnemy(const Node* enemy);
    /// `runSpeed` is in hundredths of a unit a second.
    void OnMove(Vec3 direction, float runSpeed, float deltatime);

private:
    void PlayFootSound(float deltatime);

    float countTime = 0;
    int footindex = 0;
};

} // namespace Kavren
