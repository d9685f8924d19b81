/*
 * Pins down the small helpers that turn numbers, times and lists into what the player sees, with
 * fixed inputs and, for the clock, a fixed time and zone.
 */
#include "shell/forms/texts.h"
#include "shell/utility/gold_utility.h"
#include "shell/utility/timer_utility.h"
#include "shell/utility/tool_utility.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Kavren {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(GoldUtility, CutsToTwoDecimalsOfAUnit) {
    // Digits are cut, not rounded: 999999 stays below 1000k. Two zero decimals disappear, as in 1k
    // for 1005, but 1.20k keeps its last zero. Above b there is no further unit, so the number
    // itself grows.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                          {999, "999"},
                                                          {1005, "1k"},
                                                          {1099, "1.09k"},
                                                          {1205, "1.20k"},
                                                          {999999, "999.99k"},
                                                          {86400000, "86.40m"},
                                                          {100000000, "100m"},
                                                          {2147483647, "2.14b"},
                                                          {5000000000000, "5000b"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GoldUtility::SwitchGoldUnit(value), text);
}

TEST(TimerUtility, StampsCountOnTheLocalClock) {
    using namespace std::chrono;
    // POSIX zones count westward, so -8 means eight hours ahead of UTC. The clock stands 1.5 s
    // after midnight UTC, which makes 28801 s of the local day.
    setenv("TZ", "<+08>-8", 1);
    tzset();
    WallClock::SetSource([] { return UtcTime(sys_days{year{2018} / 1 / 1} + 1500ms); });

    EXPECT_EQ(TimerUtility::MenuClock(), 8 * 3600 + 1);
    EXPECT_EQ(TimerUtility::ConvertUnixTimeStamp(WallClock::Now()), 1514764801);
    EXPECT_EQ(TimerUtility::ConvertDateTimeToLong(WallClock::Now()), 1514764801500);
    EXPECT_EQ(TimerUtility::ConvertLongToDateTime(1514764801500), WallClock::Now());
    EXPECT_EQ(TimerUtility::ClockText(71 * 3600 + 5 * 60 + 3), "71:05:03");
}

TEST(ToolUtility, DrawsEndEvenWhenAskedForTooMany) {
    EXPECT_THAT(ToolUtility::GetSkillIDs("3 1 2", 0), ElementsAre(3, 1, 2));
    EXPECT_THAT(ToolUtility::GetSkillIDs("3 1 2", 7), UnorderedElementsAre(1, 2, 3));
    // The draw is random, so one pass proves little. Drawing with repeats would give two equal ids
    // in a third of the rounds.
    for (int i = 0; i < 20; ++i) {
        const std::vector<int> two = ToolUtility::GetSkillIDs("3 1 2", 2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0], two[1]);
    }
}

TEST(Texts, SlotsAreFilledInOrder) {
    EXPECT_EQ(FillSlots("Lose $ HP, gain $.", {"120", "30"}), "Lose 120 HP, gain 30.");
    EXPECT_EQ(FillSlots("Scout Helmet#", {}, '#'), "Scout Helmet");
}

} // namespace Kavren
