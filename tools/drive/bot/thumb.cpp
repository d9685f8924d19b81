/*
 * Turns directions and points into presses, moves and releases of the driver's one finger, and
 * lifts it before changing between steering and tapping.
 */
#include "drive/bot/thumb.h"

#include "drive/driver.h"

namespace Kavren {

void Thumb::Steer(Vec2 direction) {
    if (direction == Vec2(0)) {
        Lift();
        return;
    }
    const Vec2 window = m_Driver.Host().WindowSize();
    const Vec2 rest = window * Vec2(0.5f, 0.75f);
    if (m_State != State::Steering) {
        Lift();
        m_Driver.Press(rest);
        m_State = State::Steering;
    }
    // Window y grows downward, hence the negated part. In a window 1000 high the finger goes 50
    // pixels from its rest.
    m_Driver.Move(rest + Normalized(Vec2(direction.x, -direction.y)) * window.y * 0.05f);
}

void Thumb::Press(Vec2 point) {
    Lift();
    m_Driver.Press(point);
    m_State = State::Tapping;
}

void Thumb::Lift() {
    if (m_State != State::Lifted)
        m_Driver.Release();
    m_State = State::Lifted;
}

} // namespace Kavren
