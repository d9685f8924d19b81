/*
 * Drives the main menu as a player would, through taps, swipes and a clock that can be moved, and
 * reads the results from the texts drawn, the toasts and the save. Most entries are put into the
 * save before booting, so that the menu starts from them. The first group covers locked modules,
 * the chapter carousel, rewards and daily quotas, and the second covers stamina: how it returns
 * with time, what refills it and what a run costs.
 */
#include "menu/main/procedure_utlity.h"
#include "platform/ui/ui_system.h"
#include "play/menu/menu_play_test.h"
#include "shell/utility/timer_utility.h"

namespace Kavren {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr double kDay = 24 * 3600;

class MainMenuTest : public MenuPlayTest {
protected:
    /// To the left for a positive distance.
    void Swipe(float pixels) {
        // Centred on x = 270: a distance of 200 drags from 370 to 170.
        Game().Drag({270 + pixels / 2, 420}, {270 - pixels / 2, 420}, 10);
        Seconds(0.5);
    }
};

TEST_F(MainMenuTest, ModulesStayShutUntilTheirChapterAndSayWhich) {
    BootAtChapter(2);
    for (const auto& [control, chapter] :
         {std::pair{"Mission", "2"}, {"BoxBtn", "3"}, {"Store", "4"}, {"EndlessTab", "4"}}) {
        // Cleared each time, so that the toast read below can come from this tap alone.
        ClearLog();
        TapOver(control);
        EXPECT_EQ(LastToast(), std::string("Clear Chapter ") + chapter + " to unlock") << control;
        EXPECT_TRUE(IsTappable("StartButton")) << control;
    }
    EXPECT_FALSE(IsVisible("LeaderboardButton"));

    ClearLog();
    Tap("Equipment");
    EXPECT_TRUE(IsVisible("FragmentButton"));
    EXPECT_FALSE(IsVisible("StartButton"));
    EXPECT_THAT(Logged(LogKind::Toast), IsEmpty());
}

TEST_F(MainMenuTest, TheCarouselChoosesTheChapterAndALockedOneCannotBeStarted) {
    Save().SetInt("EachChapterPlayedGameLevel2", 7);
    BootAtChapter(2);
    // Too short to turn the page. Had it moved on to chapter 3, the swipe back would end at
    // chapter 2 and not at 1.
    Swipe(40);
    Swipe(-300);
    EXPECT_EQ(TextOf("Chapter/Ribbon/Title"), "1.Clover Meadow");

    Swipe(200);
    Swipe(200);
    EXPECT_EQ(TextOf("Chapter/Ribbon/Title"), "3.Mushroom Hollow");
    // TapOver presses the place itself, as Tap is for controls that take taps. Neither a loading
    // form nor a loss of stamina may follow.
    TapOver("StartButton");
    EXPECT_FALSE(IsOpen("LoadingForm"));
    EXPECT_EQ(Save().GetInt("Vigor"), 20);

    Swipe(-200);
    EXPECT_EQ(Save().GetInt("CurrentPlayingGameChapter"), 2);
    EXPECT_EQ(TextOf("Best/Value"), "7/30");
    LeaveAndReturn();
    EXPECT_EQ(TextOf("Chapter/Ribbon/Title"), "2.Sunbaked Dunes");
    // The run begun by LeaveAndReturn cost 5 of the 20 points, and leaving it gives nothing back.
    EXPECT_EQ(TextOf("Vigor/Value"), "15/20");
}

TEST_F(MainMenuTest, DisabledButtonsShowTheirGreyPictureUndimmedEvenInPanelsThatWereHidden) {
    Save().SetInt("CurrentPlayingGameChapter", 4);
    // Without a key the advanced box cannot be opened, which disables its button in a panel that
    // was hidden at boot.
    Save().SetInt("AdvanceBoxKey", 0);
    BootAtChapter(4);
    Swipe(200);
    EXPECT_EQ(TextOf("Chapter/Ribbon/Title"), "5.Pirate Cove");
    EXPECT_FALSE(IsTappable("StartButton"));
    EXPECT_EQ(DrawnTint("StartButton"), kWhite);

    Tap("BoxBtn");
    Seconds(0.5);
    EXPECT_FALSE(IsTappable("AdvanceOpenButton"));
    EXPECT_EQ(DrawnTint("AdvanceOpenButton"), kWhite);
}

TEST_F(MainMenuTest, ThePreviewListsTheChaptersRewardsAndBlocksTheMenu) {
    BootAtChapter(1);
    Tap("tipsBtn");
    Seconds(0.5);
    // Other texts of the menu may be drawn as well, so just these are required.
    EXPECT_THAT(Texts(), IsSupersetOf({"Ace Scout Helmet Fragment", "+10", "TP", "Gold", "???"}));
    EXPECT_FALSE(IsTappable("StartButton"));
    Tap("Close");
    EXPECT_TRUE(IsTappable("StartButton"));
}

TEST_F(MainMenuTest, QuittingAnInterruptedRunForgetsIt) {
    SkipTutorials();
    Drive({"frames 60", "start chapter", "frames 120"});
    Boot();
    EXPECT_FALSE(IsTappable("StartButton"));
    Tap("QuitButton");
    EXPECT_FALSE(Save().GetBool("GameStarted"));
    EXPECT_TRUE(IsTappable("StartButton"));
    // The 5 points paid for the interrupted run are not returned.
    EXPECT_EQ(Save().GetInt("Vigor"), 15);
}

TEST_F(MainMenuTest, QuotasComeBackAtMidnightAndThePassCountHalvesOnMonday) {
    // Noon on a Saturday.
    Options.Now += std::chrono::days(5);
    BootAtChapter(1);
    const auto spendAndWait = [this](double seconds) {
        // Called for its effect: each success uses up one opening, and the loop ends when none is
        // left. The quotas thus stand at zero before the clock moves, and a 3 afterwards shows a
        // refill.
        while (ProcedureUtlity::isChestOpen(1)) {
        }
        Save().SetInt("RestTimesToPlayEndlessMode", 0);
        MoveClock(seconds);
        LeaveAndReturn();
        return std::tuple(Save().GetInt("AdsNormalTimes"), Save().GetInt("RestTimesToPlayEndlessMode"),
                          Save().GetInt("EndLessPasCount"));
    };
    Save().SetInt("Vigor", 100);
    Save().SetInt("EndLessPasCount", 105);

    // From noon, 0.49 of a day leads to about 23:45, still Saturday. The next 0.02 is almost 29
    // minutes and crosses midnight.
    EXPECT_EQ(spendAndWait(kDay * 0.49), std::tuple(0, 0, 105)) << "Saturday night";
    EXPECT_EQ(spendAndWait(kDay * 0.02), std::tuple(3, 3, 85)) << "Sunday";
    // A new day takes 20 off the pass count, and Monday then halves it: 85 - 20 = 65, and half of
    // that without the remainder is 32.
    EXPECT_EQ(spendAndWait(kDay), std::tuple(3, 3, 32)) << "Monday";
    EXPECT_EQ(spendAndWait(kDay * 3), std::tuple(3, 3, 12)) << "three days count as one";
    // Going back two days refills nothing and takes nothing off, so the quotas stay as they were
    // spent.
    EXPECT_EQ(spendAndWait(-kDay * 2), std::tuple(0, 0, 12)) << "a clock set back";
}

using StaminaTest = MenuPlayTest;

TEST_F(StaminaTest, ComesBackAPointEveryTenMinutesUpToTheCap) {
    Save().SetInt("Vigor", 12);
    BootAtChapter(1);
    const auto moveTo = [this](int secondsSinceStamp) {
        // MoveClock takes a distance, so the wanted time after the stamp is turned into one from
        // the present clock. The stamp is read anew on each call because paying out points moves
        // it.
        MoveClock(Save().GetInt("VigorResume") + secondsSinceStamp - TimerUtility::MenuClock());
        return TextOf("Vigor/Value") + " " + (IsVisible("Countdown") ? TextOf("Countdown") : "full");
    };
    // A point is due only after the full 600 seconds have been exceeded, so here the countdown
    // stands at zero with nothing paid.
    EXPECT_EQ(moveTo(600), "12/20 00:00:00");
    EXPECT_EQ(moveTo(601), "13/20 00:10:00");
    // Holds two whole periods, which raise 13 to 15 and leave about five minutes of the third.
    EXPECT_EQ(moveTo(1500), "15/20 00:05:01");
    // With the clock 900 seconds before the stamp no point is lost, but the wait grows to 900 +
    // 600 seconds, which is 25 minutes.
    EXPECT_EQ(moveTo(-900), "15/20 00:25:00");
    EXPECT_EQ(moveTo(100'000), "20/20 full");

    // Time spent at the cap is not paid later.
    MoveClock(5000);
    LeaveAndReturn();
    EXPECT_EQ(TextOf("Vigor/Value"), "15/20");
}

TEST_F(StaminaTest, PeriodsThatPassedWhileTheGameWasClosedArePaidAtOnce) {
    Save().SetInt("Vigor", 3);
    // Puts the stamp so far back that the 17 missing points are all due at the first look.
    Save().SetInt("VigorResume", 1);
    Save().SetInt("HasResetResumeTime", 1);
    BootAtChapter(1);
    Frames(2);
    EXPECT_EQ(TextOf("Vigor/Value"), "20/20");
}

TEST_F(StaminaTest, TooLittleOpensThePanelWhereOnlyAWholeVideoRefills) {
    Save().SetInt("Vigor", 4);
    BootAtChapter(1);
    Tap("StartButton");
    Seconds(3);
    Tap("VigorVideoButton");
    CloseAdEarly();
    EXPECT_EQ(Save().GetInt("Vigor"), 4);

    // A refill adds 5 whatever the cap is, so 17 becomes 22 of 20 and the countdown goes.
    Save().SetInt("Vigor", 17);
    Seconds(3);
    Tap("VigorVideoButton");
    WatchAd();
    // Exactly one entry: the video closed early left none.
    EXPECT_THAT(Attributions(), ElementsAre("attribution token1"));
    EXPECT_EQ(TextOf("Vigor/Value"), "22/20");
    EXPECT_FALSE(IsVisible("Countdown"));
    EXPECT_EQ(Save().GetInt("HasResetResumeTime"), 0);

    Tap("Close");
    // Exactly the price of a run is enough and leaves zero.
    Save().SetInt("Vigor", 5);
    StartChapter();
    EXPECT_EQ(Save().GetInt("Vigor"), 0);
}

TEST_F(StaminaTest, ThePriceOfARunFloatsAboveTheLoadingForm) {
    BootAtChapter(1);
    Tap("StartButton");
    Frames(10);
    ASSERT_TRUE(IsOpen("LoadingForm"));
    // Elements are listed in the order of drawing.
    EXPECT_EQ(Ui::Elements().back().Content, "-5");
}

TEST_F(StaminaTest, TheTestButtonSkipsVideosAtOnceAndFillsThePurseOnTheFifthPress) {
    BootAtChapter(1);
    EXPECT_FALSE(IsVisible("TestButton"));
    Tap("AddVigorButton");
    for (int press = 0; press < 4; ++press)
        Tap("TestButton");
    // After four presses the reward comes without a video, 20 + 5 points, while the gold is still
    // untouched. The fifth press is what changes the purse.
    Tap("VigorVideoButton");
    EXPECT_EQ(Save().GetInt("Vigor"), 25);
    EXPECT_THAT(Attributions(), IsEmpty()) << "no video was watched";
    EXPECT_EQ(Save().GetInt("Gold"), 3000);

    Tap("TestButton");
    EXPECT_EQ(Save().GetInt("Gold"), 100'000'000);
    EXPECT_THAT(Logged(LogKind::Toast), Contains("重启更新数据"));
}

} // namespace
} // namespace Kavren
