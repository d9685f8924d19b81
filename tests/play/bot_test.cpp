/*
 * Checks the bot that plays the game by itself: a whole run from a new profile, its way out of a
 * locked chapter, and its dodging. The bot drives the fixture's game, and the tests judge it by
 * the saved values, the menu and the hero's HP.
 */
#include "drive/bot/bot.h"

#include "battle/hero/player_logic.h"
#include "monsters/monster_logic.h"
#include "play/fixture/play_test.h"

namespace Kavren {
namespace {

using BotTest = PlayTest;

TEST_F(BotTest, TakesANewProfileThroughChapterOneToTheResultsAndBack) {
    Boot();
    const int gold = Save().GetInt("Gold");
    const RunResult run = Bot(Game(), Options.Seed).Run(RunKind::Chapter);

    // Both a win and a loss are accepted, and the unlocked chapter must match whichever came.
    EXPECT_NE(run.Outcome, RunOutcome::Stuck);
    EXPECT_GE(run.Room, 10);
    EXPECT_EQ(Game().Procedure(), "ProcedureMenu");
    EXPECT_EQ(Save().GetInt("FirstTimeBattle"), 1);
    EXPECT_EQ(Save().GetInt("CurrentUnlockChapter"), run.Outcome == RunOutcome::Won ? 2 : 1);
    EXPECT_GT(Save().GetInt("Gold"), gold);
    EXPECT_FALSE(Save().GetBool("GameStarted"));
}

TEST_F(BotTest, SwipesBackFromALockedChapterToTheMenusStartButton) {
    SkipTutorials();
    Save().SetInt("CurrentUnlockChapter", 3);
    Save().SetInt("CurrentPlayingGameChapter", 3);
    Boot();
    // Across the carousel, from right to left, into the chapters still locked.
    const Rect start = Game().Find("StartButton")->Area;
    for (int swipe = 0; swipe < 3; ++swipe)
        Game().Drag({start.Max.x, start.Min.y - 100}, {start.Min.x, start.Min.y - 100}, 10);
    // Makes sure that the swipes really left the start button out of reach, or the bot would have
    // nothing to do.
    ASSERT_FALSE(IsTappable("StartButton"));

    Bot(Game(), Options.Seed).ClearMenu();
    EXPECT_TRUE(IsTappable("StartButton"));
    StartChapter();
}

TEST_F(BotTest, DodgesMostOfWhatWouldHitAHeroStandingStill) {
    EnterQuietRoom();
    constexpr std::int64_t kPlenty = 100'000;
    constexpr int kShooter = 4;
    for (const float x : {-3.f, 3.f})
        Spawn(kShooter, x, 9).m_MonsterData->Hp = kPlenty;
    PlayerData& hero = *Hero().m_PlayerData;
    const auto damageTaken = [&](bool dodges) {
        // Each run starts from full HP, and the same seed and length keep the two comparable.
        hero.HpValue = hero.maxHpValue = kPlenty;
        Bot(Game(), 1, {.Dodges = dodges}).Play(60 * kSecond);
        return kPlenty - hero.HpValue;
    };
    const std::int64_t standing = damageTaken(false);
    // If standing still costs 4000, dodging must cost less than 1000. Shooters that never hit
    // would fail this too, as 0 is not below 0.
    EXPECT_LT(damageTaken(true), standing / 4);
}

} // namespace
} // namespace Kavren
