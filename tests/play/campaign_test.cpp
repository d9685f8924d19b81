/*
 * Lets the bot play from a fresh profile, once through the whole campaign and once through a
 * single chapter without dodging, which holds the difficulty between winnable and harmless.
 */
#include "drive/bot/bot.h"
#include "play/fixture/play_test.h"

namespace Kavren {
namespace {

using CampaignTest = PlayTest;

TEST_F(CampaignTest, ANewProfileWinsTheLastChapterOnWhatItEarns) {
#ifdef __SANITIZE_ADDRESS__
    // Returns from the test body, so nothing below it runs.
    GTEST_SKIP() << "Hours of play take too long under the sanitizers.";
#endif
    Boot();
    const CampaignResult campaign = Bot(Game(), Options.Seed).Campaign();

    EXPECT_EQ(campaign.Outcome, RunOutcome::Won);
    EXPECT_EQ(Save().GetInt("EachChapterCompletedTimes10"), 1);
    for (const char* gain : {"EquipmentAtkValue", "EquipmentHpValue", "TrainAtkValue", "TrainHpValue"})
        EXPECT_GT(Save().GetInt(gain), 0) << gain;
}

TEST_F(CampaignTest, ANewProfileThatNeverDodgesDiesButNotInTheFirstRooms) {
    Boot();
    const RunResult run = Bot(Game(), Options.Seed, {.Dodges = false}).Run(RunKind::Chapter);

    EXPECT_EQ(run.Outcome, RunOutcome::Died);
    // Room 6 is the earliest death that passes.
    EXPECT_GT(run.Room, 5);
}

} // namespace
} // namespace Kavren
