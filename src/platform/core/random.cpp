/*
 * Draws numbers from a 64-bit state that each draw advances. The three shared sources start from
 * fixed seeds, so a run repeats unless SeedAll is given another seed.
 */
#include "platform/core/random.h"

namespace Kavren {

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened because the span can exceed an int: the full range is 4294967295.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr double kLargest24Bits = 0xFFFFFF;
    // Dividing the top 24 bits by their largest value lets the fraction reach both 0 and 1.
    const double fraction = static_cast<double>(Next() >> 40) / kLargest24Bits;
    return static_cast<float>(min * (1 - fraction) + max * fraction);
}

Random& Random::Engine() {
    static Random source(1);
    return source;
}

Random& Random::Framework() {
    static Random source(2);
    return source;
}

Random& Random::Looks() {
    static Random source(3);
    return source;
}

void Random::SeedAll(std::uint64_t seed) {
    Random seeds(seed);
    // Assigns in place, so references to the sources stay good.
    for (Random* source : {&Engine(), &Framework(), &Looks()})
        *source = Random(seeds.Next());
}

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

} // namespace Kavren
