#pragma once

#include "battle/state_machine.h"

namespace Kavren {

class PlayerLogic;

/// The hero's behaviour: five states, of which only the drop-in and the attack do anything by themselves.
class PlayerAI {
public:
    enum class PlayerState { SPAWN, ATTACK, WALK, IDLE, DEAD };

    explicit PlayerAI(PlayerLogic& self);

    /// Once each battle tick.
    void Update();
    void TranslateState(PlayerState state) { m_StateMachine.TranslateState(state); }
    PlayerState CurrentPlayerState() const { return m_StateMachine.Current(); }

    PlayerLogic& Self;
    /// The states do not advance until the first room sets this.
    bool StartToAI = false;

private:
    StateMachine<PlayerState> m_StateMachine;
};

} // namespace Kavren
