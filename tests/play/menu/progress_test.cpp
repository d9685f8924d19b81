/*
 * Checks the parts of the menu that grow with play: training rows paid in training points and
 * gold, a mission that pays after a wait, and the red badges that call attention to them. Expected
 * sums are mostly worked out from the table rows, so a changed price or reward need not change the
 * test. Time passes by moving the clock, and each look at a badge plays a little over a second
 * itself.
 */
#include "play/menu/menu_play_test.h"
#include "shell/game_entry.h"
#include "shell/tables/menu_rows.h"

#include <fmt/core.h>

namespace Kavren {
namespace {

using testing::HasSubstr;

using TrainingTest = MenuPlayTest;

TEST_F(TrainingTest, TheBasicRowFollowsItsStepsAndTheFourthGivesASkill) {
    // Exactly the price of all ten steps together, as the header shows 0 after the last one.
    Save().SetInt("Gold", 60'320);
    BootAtChapter(1);
    Tap("Technology");
    for (int level = 1; level <= 10; ++level) {
        Tap("Boot Camp/UnlockStatus/TrainButton");
        // The comparison counts as 0 or 1, so the skill must be missing for three steps, come with
        // the fourth and not add up after it.
        EXPECT_EQ(Save().GetInt("InitToLearnedSkill"), level >= 4) << level;
        EXPECT_EQ(TextOf("Summary").find("Starting skill +1") != std::string::npos, level >= 4) << level;
    }
    EXPECT_EQ(TextOf("Header/Gold/Value"), "0");
    EXPECT_EQ(Save().GetInt("TrainAtkValue"), 214);
    EXPECT_EQ(Save().GetInt("TrainHpValue"), 2037);
    EXPECT_EQ(TextOf("Gain1"), "Attack: +214");
    EXPECT_FALSE(IsVisible("TrainButton"));
}

TEST_F(TrainingTest, ARowIsUnlockedWithTpThenUpgradedWithGoldAndRefusedOneShort) {
    BootAtChapter(2);
    const DRTrain& row = GameEntry::Table<DRTrain>().Get(2);
    // Gives the player exactly `amount` and returns what is left after the tap: 0 when the step
    // was paid for, the same amount when it was refused.
    const auto tapWith = [this](const char* button, const char* currency, int amount) {
        Save().SetInt(currency, amount);
        Tap(fmt::format("Target Practice/UnlockStatus/{}", button));
        return Save().GetInt(currency);
    };
    Tap("Technology");
    EXPECT_EQ(TextOf("An Apple a Day/LockStatus/Condition"), "Clear Chapter 2 to unlock");
    EXPECT_FALSE(IsVisible("Sparring/Name"));

    EXPECT_EQ(tapWith("UnlockButton", "TeachPoint", row.TechPoint - 1), row.TechPoint - 1);
    EXPECT_EQ(LastToast(), "Not Enough TP");
    EXPECT_EQ(tapWith("UnlockButton", "TeachPoint", row.TechPoint), 0);
    EXPECT_EQ(tapWith("TrainButton", "Gold", row.Cost), 0);
    // The second upgrade costs CostExtra more than the first, and one coin less is refused.
    EXPECT_EQ(tapWith("TrainButton", "Gold", row.Cost + row.CostExtra - 1), row.Cost + row.CostExtra - 1);
    EXPECT_EQ(LastToast(), "Not Enough Gold");

    // Unlocking already gives level 1 with AtkUpBasic. The upgrade to level 2 adds AtkUpBasic +
    // AtkUpExtra, and the next would add AtkUpBasic + 2 * AtkUpExtra, the gain shown in brackets.
    const int attack = 2 * row.AtkUpBasic + row.AtkUpExtra;
    EXPECT_EQ(Save().GetInt("TrainAtkValue"), attack);
    EXPECT_EQ(TextOf("Target Practice/UnlockStatus/Gain1"),
              fmt::format("Attack: +{}(↑+{})", attack, row.AtkUpBasic + 2 * row.AtkUpExtra));
}

TEST_F(TrainingTest, AnImpossibleLevelInTheSaveCostsThatRowAlone) {
    // Level 99 lies beyond the ten that the first row has. It is reported as an error, which must
    // be allowed beforehand, and the row adds no attack, while the second row still counts.
    Save().SetString("TrainningData1", R"({"TrainningID":1,"Level":99})");
    Save().SetString("TrainningData2", R"({"TrainningID":2,"Level":1})");
    AllowError("TrainningData1");
    BootAtChapter(2);
    EXPECT_EQ(Save().GetInt("TrainAtkValue"), GameEntry::Table<DRTrain>().Get(2).AtkUpBasic);
}

class MissionTest : public MenuPlayTest {
protected:
    // Leaves the mission tab open, so each test can press the mission's button straight away.
    void SetUp() override {
        BootAtChapter(3);
        m_Patrol = GameEntry::Table<DRMission>().Get(1);
        Tap("Mission");
    }

    DRMission m_Patrol;
};

TEST_F(MissionTest, PaysOnlyAfterItsWaitWhichAlsoRunsOnAnotherTab) {
    Tap("Camp Patrol/GoButton");
    MoveClock(m_Patrol.WaitTime - 10);
    EXPECT_THAT(TextOf("CoolBar/Label"), HasSubstr("00:00:"));
    EXPECT_FALSE(IsVisible("ClaimButton"));
    EXPECT_FALSE(IsLit("Mission"));

    Tap("Battle");
    // Together with the first move this is one second more than the wait, and it passes while
    // another tab is open.
    MoveClock(11);
    EXPECT_TRUE(IsLit("Mission"));
    Tap("Mission");
    EXPECT_TRUE(IsLit("ClaimButton"));
    Tap("ClaimButton");
    EXPECT_EQ(Save().GetInt("Gold"), 3000 + m_Patrol.GoldReward);
    EXPECT_EQ(TextOf("Header/TeachPoint/Value"), std::to_string(m_Patrol.TeachPointReward));
    EXPECT_FALSE(IsLit("Mission"));
    EXPECT_TRUE(IsTappable("Camp Patrol/GoButton"));
}

TEST_F(MissionTest, TheFirstCoolsDownAfterEveryThirdClaim) {
    for (int round = 1; round <= 2; ++round) {
        for (int claim = 0; claim < 3; ++claim) {
            Tap("Camp Patrol/GoButton");
            MoveClock(m_Patrol.WaitTime + 1);
            Tap("ClaimButton");
        }
        // The press after the third claim brings the cooldown and no new mission, so later there
        // is nothing to claim.
        Tap("Camp Patrol/GoButton");
        MoveClock(m_Patrol.ColdTime - 2);
        EXPECT_TRUE(IsVisible("ColdBar/Value"));
        EXPECT_FALSE(IsVisible("Camp Patrol/GoButton"));
        // Ends one second past the cooldown, and the next round can then start the mission again.
        MoveClock(3);
        EXPECT_FALSE(IsVisible("ClaimButton"));
        // Three rewards for each round: after the second the gold is 3000 plus six rewards.
        EXPECT_EQ(Save().GetInt("Gold"), 3000 + round * 3 * m_Patrol.GoldReward);
    }
}

using BadgeTest = MenuPlayTest;

TEST_F(BadgeTest, EachGoesOutWhenItsThingIsDone) {
    BootAtChapter(4);
    EXPECT_TRUE(IsLit("Technology"));
    Tap("Technology");
    Tap("TrainButton");
    EXPECT_FALSE(IsLit("Technology"));

    EXPECT_TRUE(IsLit("Equipment"));
    for (const char* control : {"Equipment", "FragmentSlotItem", "ComposeButton", "PutOnButton"})
        Tap(control);
    EXPECT_FALSE(IsLit("Equipment"));

    Tap("Battle");
    EXPECT_TRUE(IsLit("Battle"));
    EXPECT_TRUE(IsLit("BoxBtn"));
    // The badge has several causes, so free openings, keys and video openings must all be gone
    // before it goes out. A single key then lights it again.
    for (const char* key :
         {"NormalBoxFreeToUse", "AdvanceBoxFreeToUse", "NormalBoxKey", "AdvanceBoxKey", "AdsNormalTimes"})
        Save().SetInt(key, 0);
    EXPECT_FALSE(IsLit("Battle"));
    Save().SetInt("AdvanceBoxKey", 1);
    EXPECT_TRUE(IsLit("Battle"));
}

TEST_F(BadgeTest, NoneLightsBeforeItsChapter) {
    BootAtChapter(1);
    for (const char* tab : {"Technology", "Equipment", "Battle"})
        EXPECT_FALSE(IsLit(tab)) << tab;
}

} // namespace
} // namespace Kavren
