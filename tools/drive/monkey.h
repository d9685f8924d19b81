#pragma once

#include "platform/core/math.h"
#include "platform/core/random.h"

namespace Kavren {

class Driver;

/// Plays without sense: taps on controls and beside them, double taps, drags, pauses, and jumps of the clock
/// in both directions. It has dice of its own, so that the game's stay as a player would meet them.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : m_Driver(driver), m_Random(seed) {}

    /// Runs exactly that many frames and leaves the finger lifted.
    void Play(int frames);

private:
    void Act(int framesLeft);
    Vec2 AnyPoint();
    Vec2 AnyControl();

    Driver& m_Driver;
    Random m_Random;
};

} // namespace Kavren
