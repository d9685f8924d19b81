#pragma once

#include "battle/state_machine.h"
#include "platform/core/handle.h"

namespace Kavren {

class PlayerLogic;

/// A monster's behaviour: a state machine that the actor registry ticks.
class AIBase : public Object {
public:
    /// The monster has been activated.
    void OnStart(PlayerLogic& player);
    /// Once each battle tick.
    void Update();
    /// The flinch at a hit.
    void Hit();
};

} // namespace Kavren
