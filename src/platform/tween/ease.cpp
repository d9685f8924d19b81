/*
 * Bends even progress into the curves that tweens use. Apart from `Bounce`, which already is an
 * ease-out, the helpers are ease-in curves: `Eased` mirrors them as 1 - f(1 - t) to ease out, and
 * `InOut` joins both halves.
 */
#include "platform/tween/tween.h"

#include <cmath>

namespace Kavren {

namespace {
constexpr float kPi = glm::pi<float>();

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below 0 before it rises: 0.5 gives about -0.088.
float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A ball that falls for one unit of time and leaves the floor each time with half the speed it came with.
float Bounce(float t) {
    constexpr float kFallAndThreeHops = 1 + 1 + 0.5f + 0.25f;
    float time = t * kFallAndThreeHops;
    float halfHop = 1;
    // Each pass moves zero to the middle of the next hop. For t = 0.5, time 1.375 becomes -0.125
    // with half a hop of 0.5, giving 1 - 0.25 + 0.0156 = 0.766. The lower limit stops rounding
    // from starting a further hop.
    while (time > halfHop && halfHop > 0.125f) {
        time -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return 1 - Quad(halfHop) + Quad(time);
}

float InOut(float (*easeIn)(float), float t) {
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}
} // namespace

float Eased(Ease ease, float t) {
    // Both ends are exact, whereas `Elastic` gives about -0.0005 at 0.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return 1 - Quad(left);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::OutCubic:
        return 1 - Cubic(left);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::OutQuart:
        return 1 - Quad(Quad(left));
    case Ease::OutQuint:
        return 1 - Quad(left) * Cubic(left);
    case Ease::InOutSine:
        return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return 1 - Back(left);
    case Ease::InElastic:
        return Elastic(t);
    case Ease::OutElastic:
        return 1 - Elastic(left);
    case Ease::OutBounce:
        return Bounce(t);
    }
    return t;
}

} // namespace Kavren
