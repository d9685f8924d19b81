#include "drive/bot/bot.h"

#include "play/fixture/play_test.h"

namespace Kavren {
namespace {

using BotTest = PlayTest;

TEST_F(BotTest, TakesANewProfileThroughChapterOneToTheResultsAndBack) {
    Boot();
    const int gold = Save().GetInt("Gold");
    const RunResult run = Bot(Game(), Options.Seed).Run(RunKind::Chapter);

    EXPECT_NE(run.Outcome, RunOutcome::Stuck);
    EXPECT_GE(run.Room, 10);
    EXPECT_EQ(Game().Procedure(), "ProcedureMenu");
    EXPECT_EQ(Save().GetInt("FirstTimeBattle"), 1);
    EXPECT_EQ(Save().GetInt("CurrentUnlockChapter"), run.Outcome == RunOutcome::Won ? 2 : 1);
    EXPECT_GT(Save().GetInt("Gold"), gold);
    EXPECT_FALSE(Save().GetBool("GameStarted"));
}

TEST_F(BotTest, ANewProfileThatNeverDodgesDies) {
    Boot();
    EXPECT_EQ(Bot(Game(), Options.Seed, {.Dodges = false}).Run(RunKind::Chapter).Outcome, RunOutcome::Died);
}

} // namespace
} // namespace Kavren
