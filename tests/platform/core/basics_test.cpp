/*
 * Checks the frame clock, the random streams, number text and local time. There is no fixture, and
 * all of these work on state shared by the whole process: the time scale, the seeds and the TZ
 * variable. Each test therefore sets what it depends on before it measures anything.
 */
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/core/wall_clock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>

namespace Kavren {
namespace {

TEST(Time, PhysicsStepsFollowGameTimeWithoutDrift) {
    // An hour at sixty frames a second is 216,000 frames, and scale 1 must give exactly 180,000
    // steps, five for every six frames. Even a tiny rounding error per frame would show up in a
    // sum this long.
    for (const auto& [scale, expected] : {std::pair{0.f, 0}, {0.5f, 90'000}, {1.f, 180'000}}) {
        Time::SetScale(scale);
        int steps = 0;
        for (int frame = 0; frame < 60 * 3600; ++frame)
            steps += Time::BeginFrame();
        EXPECT_EQ(steps, expected);
    }
}

TEST(Random, RangesKeepToTheirBoundsAndLooksDoNotDisturbTheRules) {
    Random random(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(random.Range(-1, 2));
        EXPECT_NEAR(random.Range(2.f, 4.f), 3, 1);
        // The span from INT_MIN to INT_MAX does not fit in an int, so a plain subtraction would
        // overflow.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);

    Random::SeedAll(9);
    const int first = Random::Engine().Range(0, INT_MAX);
    Random::SeedAll(9);
    // This draw sits between the seeding and the Engine draw, so a shared stream would make the
    // next line see the second number.
    EXPECT_NE(Random::Looks().Range(0, INT_MAX), first);
    EXPECT_EQ(Random::Engine().Range(0, INT_MAX), first);
}

TEST(NumberText, NumbersAreReadWholeAndWrittenPlainly) {
    for (const char* bad : {"", " 1", "1 ", "1,5", "1x", "nan", "1e99"}) {
        EXPECT_FALSE(ParseFloat(bad)) << bad;
        EXPECT_FALSE(ParseInt(bad)) << bad;
    }
    EXPECT_FALSE(ParseInt("2147483648"));
    for (const char* text : {"7", "-12.5", "0.1", "0.00001", "16777216"})
        EXPECT_EQ(FloatText(ParseFloat(text).value()), text);
}

TEST(WallClock, LocalTimeFollowsSummerTime) {
    using namespace std::chrono;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // The last Sunday of March 2030, at 01:00 UTC, when the offset goes from one hour to two.
    const UtcTime change = sys_days(2030y / March / 31) + 1h;
    for (const auto& [time, offset] : {std::pair{change - 1min, 1h}, {change + 1min, 2h}}) {
        const LocalTime local = WallClock::ToLocal(time);
        EXPECT_EQ(local.time_since_epoch() - time.time_since_epoch(), offset);
        EXPECT_EQ(WallClock::ToUtc(local), time);
    }
    unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace Kavren
