#pragma once

#include "platform/core/math.h"

namespace Kavren {

class Driver;

/// The bot's only means of acting. It runs no frames itself: what it does takes effect in the next.
class Thumb {
public:
    explicit Thumb(Driver& driver) : m_Driver(driver) {}

    /// Holds the joystick toward a direction on the floor; zero lets go.
    void Steer(Vec2 direction);
    /// The first half of a tap, which `Lift` completes.
    void Press(Vec2 point);
    void Lift();
    bool IsTapping() const { return m_State == State::Tapping; }

private:
    enum class State { Lifted, Steering, Tapping };

    Driver& m_Driver;
    State m_State = State::Lifted;
};

} // namespace Kavren
