/*
 * Pins the sign of rotations and the edge cases of rounding to 64-bit integers.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Kavren {

TEST(Math, TurnsFollowTheLeftHandedConvention) {
    EXPECT_LT(distance(Euler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(distance(Euler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    const Vec3 direction = Normalized(Vec3(-1, 2, -3));
    EXPECT_LT(distance(LookRotation(direction) * kForward, direction), 1e-5f);
    // A zero direction has no heading, so the fallback rotation comes back unchanged.
    EXPECT_EQ(LookRotation(kZero, Euler({0, 30, 0})), Euler({0, 30, 0}));
}

TEST(Math, RoundingGoesToEvenAndSaturates) {
    // Ties go to the even neighbour: 2.5 gives 2, but -3.5 gives -4.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-3.5), -4);
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(RoundHalfEven(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Truncate(std::nan("")), 0);
}

} // namespace Kavren
