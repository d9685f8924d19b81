#pragma once

#include "platform/scene/component.h"

#include <string_view>

namespace Kavren {

/// Plays the clip that its node's model has for the current state: the integer "StateIndex", or the bool
/// "Open" as states 0 and 1. Setting the state it is in changes nothing; a disabled animator holds its pose;
/// it is back in state 0 whenever its node is activated.
class Animator final : public Component {
public:
    void Bind(Fields& fields) override;

    void SetStateIndex(int state);
    int StateIndex() const { return m_State; }
    void SetOpen(bool open) { SetStateIndex(open ? 1 : 0); }
    /// Time in the current clip over its length; it goes on past 1.
    float NormalizedTime() const;

    bool UnscaledTime = false;

private:
    int m_State = 0;
};

} // namespace Kavren
