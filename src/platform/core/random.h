#pragma once

#include <cstdint>

namespace Kavren {

/// A source of random numbers that gives the same sequence for a seed on every compiler and machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_State(seed) {}

    /// A whole number from `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// A number from `min` to `max`, both included.
    float Range(float min, float max);

    /// The two sources that rules draw from.
    static Random& Engine();
    static Random& Framework();
    /// For particles, shakes and pitches, so that drawing or not drawing never changes the game.
    static Random& Looks();
    static void SeedAll(std::uint64_t seed);

private:
    std::uint64_t Next();

    std::uint64_t m_State;
};

} // namespace Kavren
