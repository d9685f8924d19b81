#include "battle/hero/player_data.h"

#include <gtest/gtest.h>

#include <limits>

namespace Kavren {

TEST(DamageResistance, SoftensABlowWithDiminishingReturnsAndNeverToNothing) {
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t blow, resistance, left;
    } cases[] = {
        {45, 0, 45},      // no helmet
        {45, 212, 30},    // the best helmet at its top level: 29.9
        {100, 420, 50},   // half
        {3, 420, 2},      // 1.5 rounds to the even 2
        {5, 420, 2},      // and 2.5 too
        {1, kHuge, 1},    // a blow always tells
        {1000, kHuge, 1}, // however hard
        {0, 420, 0},      // nothing stays nothing
        {45, -1000, 45},  // a damaged save's negative value gives no extra damage
    };
    for (const auto& each : cases)
        EXPECT_EQ(PlayerData::Resist(each.blow, each.resistance), each.left)
            << each.blow << " against " << each.resistance;
}

TEST(DamageResistance, TellsTheShareThatItTakesOff) {
    EXPECT_FLOAT_EQ(PlayerData::ResistedPercent(0), 0);
    EXPECT_NEAR(PlayerData::ResistedPercent(212), 33.5f, 0.1f);
    EXPECT_FLOAT_EQ(PlayerData::ResistedPercent(420), 50);
}

} // namespace Kavren
