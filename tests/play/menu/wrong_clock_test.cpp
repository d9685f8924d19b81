/*
 * Moves the clock years back and ahead while timers run, and checks what the save gains or loses.
 * SetUp starts the timers and ends with a LookAround, so what a first visit to the pages writes is
 * already saved when a test notes its starting values. Each test then moves the clock, visits the
 * pages again and compares.
 */
#include "play/menu/menu_play_test.h"
#include "shell/game_entry.h"
#include "shell/tables/menu_rows.h"

namespace Kavren {
namespace {

constexpr double kYear = 365 * 24 * 3600;

/// A player with every timer running: stamina, a mission, both boxes and the store, and the day's quotas
/// used.
class WrongClockTest : public MenuPlayTest {
protected:
    void SetUp() override {
        Save().SetInt("Vigor", 7);
        BootAtChapter(10);
        Save().SetInt("RestTimesToPlayEndlessMode", 0);
        Tap("Mission");
        Tap("Camp Patrol/GoButton");
        Tap("Battle");
        LookAround();
    }

    /// Every page with a timer, none of which may show a negative time.
    void LookAround() {
        for (const char* control : {"Store", "EndlessTab", "Mission", "Battle", "BoxBtn", "Close"}) {
            Tap(control);
            // Long enough for a countdown in seconds to change at least once.
            Seconds(1.1);
            // Finds a minus before any part of a time, as in "-1:30" or "0:-5".
            EXPECT_THAT(Texts(), testing::Each(testing::Not(testing::ContainsRegex("-[0-9]+:|:-[0-9]"))))
                << control;
        }
    }
};

TEST_F(WrongClockTest, AYearBackGivesAndTakesNothingEvenOnceItIsPutRight) {
    const Settings::Values before = Save().All();
    MoveClock(-kYear);
    LookAround();
    EXPECT_EQ(Save().All(), before);
    MoveClock(kYear);
    LookAround();
    EXPECT_EQ(Save().All(), before);

    MoveClock(-kYear);
    LeaveAndReturn();
    // Only the price of the battle, 5, is gone from the 7; the year back has refilled nothing.
    EXPECT_EQ(Save().GetInt("Vigor"), 2);
    EXPECT_EQ(Save().GetInt("RestTimesToPlayEndlessMode"), 0);
}

TEST_F(WrongClockTest, TenYearsAheadFillsEverythingOnce) {
    const int gold = Save().GetInt("Gold");
    MoveClock(10 * kYear);
    LookAround();
    EXPECT_EQ(Save().GetInt("Vigor"), 20);
    EXPECT_EQ(Save().GetInt("NormalBoxFreeToUse"), 1);
    Tap("Mission");
    Tap("ClaimButton");
    // Time for the next mission timer to show itself, if the ten years were to pay more than once.
    Seconds(1.1);
    EXPECT_FALSE(IsVisible("ClaimButton"));
    EXPECT_EQ(Save().GetInt("Gold"), gold + GameEntry::Table<DRMission>().Get(1).GoldReward);

    Tap("Battle");
    LeaveAndReturn();
    Seconds(2);
    // The full 20 less 5 for the battle; the quota of the new day is back as well.
    EXPECT_EQ(Save().GetInt("Vigor"), 15);
    EXPECT_EQ(Save().GetInt("RestTimesToPlayEndlessMode"), 3);
}

} // namespace
} // namespace Kavren
