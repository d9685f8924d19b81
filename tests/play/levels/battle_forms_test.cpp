/*
 * Exercises the forms and effects that lie over a battle, without a fight. SetUp brings the hero
 * into the start room; the tests then fire the events a battle would send and read labels,
 * tappable buttons, Time::Scale() and the log. Timings count from an event or from the opening of
 * a form, so extra frames in between shift the checks. The pause form and the skill choice each
 * hold the battle, and the end of one must not release the other.
 */
#include "play/fixture/play_test.h"

#include "battle/battle_manager.h"
#include "battle/skills/skill_manager_base.h"
#include "levels/forms/game_on_form.h"
#include "levels/forms/settlement_form.h"
#include "levels/game/game_base.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/assets/custom_resource_mgr.h"
#include "shell/events/level_events.h"
#include "shell/procedures/procedure_main.h"

namespace Kavren {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The start room of a chapter run, in which nothing happens by itself.
class BattleForms : public PlayTest {
protected:
    void SetUp() override {
        SkipTutorials();
        Boot();
        StartChapter();
        // Lets the opening of the room pass; the log is cleared after it so that Count starts from
        // nothing.
        Seconds(2);
        ClearLog();
    }

    static ProcedureMain& Battle() { return *ProcedureMain::Current(); }
    static PlayerData& HeroData() { return *Battle().Game().m_MyPlayer->m_PlayerData; }
    template <class Event>
    static void Fire(Event event) {
        GameEntry::Event().Fire(std::move(event));
    }
    // A report of 40 offers nothing, one of 100 is a full level and offers a skill.
    static void ReportExperience(float exp, int level) {
        Fire(OnLevelUpEvent{100, exp, level, Battle().Game().m_MyPlayer->m_PlayerData});
    }
    // Sends the event in the hero's name, which is the first of the two deaths the log shows once
    // the offer has run out.
    void Kill() {
        HeroData().HpValue = 0;
        Fire(OnPlayerDeadEvent{OnPlayerDeadEvent::Sender::PlayerLogic});
        WaitForForm("RebornForm");
    }
    void TakeASkill() {
        Tap("Reel1");
        Tap("ReceiveBtn");
    }
    // Compares whole lines, so a line that merely contains the text does not count.
    long Count(LogKind kind, const std::string& text) {
        const std::vector<std::string> lines = Logged(kind);
        return std::count(lines.begin(), lines.end(), text);
    }
};

TEST_F(BattleForms, TheHudAddsUpGoldAndShowsProgressWithoutAChoice) {
    EXPECT_EQ(TextOf("Room/Label"), "Level:0/20");
    Fire(OnGoldCollectEvent{1000});
    Fire(OnGoldCollectEvent{500});
    Fire(OnUpdateMonsterNumberEvent{7});
    Fire(OnCreateTextEvent{{50, kGreen, "Hello"}});
    ReportExperience(40, 5);
    Seconds(1);
    EXPECT_EQ(Battle().Game().GoldNum, 1500);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"1.50k", "Monster : 7", "Hello"}));
    EXPECT_EQ(TextOf("LevelText"), "1");
    EXPECT_FALSE(IsOpen("SkillForm"));
    Seconds(1.1);
    EXPECT_THAT(Texts(), Not(Contains("Hello")));
}

TEST_F(BattleForms, AnnouncementsThatCoincideTakeALineEach) {
    const auto announce = [&](const std::string& text) {
        Fire(OnCreateTextEvent{{70, kWhite, text}});
        Frames(1);
        // The height is that of the first Text under the form, which has to be the newest line for
        // the comparison to hold.
        return Form<GameOnForm>().GetNode().GetInChildren<Text>()->GetNode().LocalPosition().y;
    };
    const float first = announce("One");
    Seconds(1);
    EXPECT_LE(announce("Two"), first - 70);
    // The first line is over 2 seconds old by now and gone, so its place is free again.
    Seconds(1.2);
    EXPECT_EQ(announce("Three"), first);
}

TEST_F(BattleForms, TheLevelThatReachesTheCapIsTheLastToOfferASkill) {
    ReportExperience(100, 14);
    TakeASkill();
    EXPECT_EQ(TextOf("LevelText"), "MAX");
    ReportExperience(100, 15);
    Seconds(2);
    EXPECT_THAT(Game().Forms(), ElementsAre("GameOnForm"));
}

TEST_F(BattleForms, NoLevelUpIsLostToLaterExperienceToAnotherChoiceOrToThePause) {
    ReportExperience(100, 2);
    Frames(5);
    // Comes while the first choice is still on its way and must not replace the full level that
    // waits.
    ReportExperience(10, 2);
    ReportExperience(100, 3);
    Tap("PauseButton");
    Seconds(2);
    Tap("ResumeButton");
    // The pause form is gone, but the choices that wait still hold the battle.
    EXPECT_EQ(Time::Scale(), 0);
    TakeASkill();
    TakeASkill();
    Seconds(1);
    EXPECT_EQ(Count(LogKind::Event, "OnEquipSkillEvent"), 2);
    EXPECT_THAT(Game().Forms(), ElementsAre("GameOnForm"));
    EXPECT_FALSE(BattleManager::GamePause);
}

TEST_F(BattleForms, ReelsStopOneAfterAnotherAndTheSkillShownIsTheSkillLearned) {
    GameBase::Level = 2;
    ReportExperience(100, 2);
    WaitFor([&] { return Count(LogKind::Sound, "50001") == 3; });
    // A resume from elsewhere must not end the pause of the choice. The reels turn on although
    // Time::Scale() is 0.
    GameBase::ResumeGame(Hero());
    // Counted from the third tick: the first reel cannot be tapped after 15 frames, but can after
    // 16.
    Frames(15);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsTappable("Reel1"));
    Frames(1);
    EXPECT_TRUE(IsTappable("Reel1"));
    EXPECT_FALSE(IsTappable("Reel2"));
    Frames(48);
    EXPECT_EQ(Count(LogKind::Sound, "50001"), 18);
    EXPECT_EQ(Count(LogKind::Sound, "50002"), 3);

    const std::string title = TextOf("Reel2");
    Tap("Reel2");
    EXPECT_EQ(TextOf("SkillCard/name"), title);
    Tap("ReceiveBtn");
    EXPECT_THAT(Battle().Skills().LearnedSkillIdList(), ElementsAre(11));
    EXPECT_EQ(Time::Scale(), 1);

    Tap("PauseButton");
    Frames(20);
    EXPECT_EQ(TextOf("SkillItem/name"), title);
}

TEST_F(BattleForms, OnlyAVideoWatchedToItsEndSpinsAgainOrDoubles) {
    GameBase::Level = 2;
    ReportExperience(100, 2);
    WaitFor([&] { return IsTappable("Reel3"); });
    Tap("RefreshButton");
    // Closing early leaves the reels as they stood, so the third stays tappable; after the watched
    // one further down it spins again and is not.
    CloseAdEarly();
    EXPECT_TRUE(IsTappable("Reel3"));

    const std::int64_t attack = HeroData().AttackValue;
    Tap("Reel1");
    Tap("DoubleBtn");
    CloseAdEarly();
    EXPECT_TRUE(IsOpen("SkillForm"));
    Tap("DoubleBtn");
    WatchAd();
    EXPECT_FALSE(IsOpen("SkillForm"));
    // Needs a skill on the first reel that raises attack, so a change in the order of random draws
    // can break this line.
    EXPECT_GT(HeroData().AttackValue, attack);
    EXPECT_THAT(Logged(LogKind::Analytics), Contains(testing::HasSubstr("watchADdouble")));

    ReportExperience(100, 3);
    WaitFor([&] { return IsTappable("Reel3"); });
    Tap("RefreshButton");
    WatchAd();
    EXPECT_FALSE(IsTappable("Reel3"));
    WaitFor([&] { return IsTappable("Reel3"); });
    const std::string title = TextOf("Reel3");
    Tap("Reel3");
    EXPECT_EQ(TextOf("SkillCard/name"), title);
    // Four videos were opened; the two watched to the end are reported, in the order they were
    // watched.
    EXPECT_THAT(Attributions(), ElementsAre("attribution token4", "attribution token2"));
}

TEST_F(BattleForms, ThePauseHoldsTheBattleUntilItIsResumedOrGivenUp) {
    Tap("PauseButton");
    Tap("HomeButton");
    EXPECT_FALSE(IsTappable("ResumeButton"));
    Tap("NoButton");
    GameBase::ResumeGame(Hero());
    Frames(1);
    EXPECT_EQ(Time::Scale(), 0);
    // The pause form writes a full-width colon, unlike the room label of the HUD.
    EXPECT_EQ(TextOf("Attack/Label"), "Attack： " + std::to_string(HeroData().AttackValue));
    Tap("ResumeButton");
    EXPECT_EQ(Time::Scale(), 1);

    Tap("PauseButton");
    Tap("HomeButton");
    Tap("YesButton");
    Game().WaitForMenu();
    EXPECT_FALSE(Save().GetBool("GameStarted"));
}

TEST_F(BattleForms, TheReviveOfferCountsDownAndThenReportsTheDeathOnce) {
    Kill();
    EXPECT_EQ(TextOf("CountDown"), "10");
    Seconds(3);
    EXPECT_FALSE(IsVisible("ReturnBtn"));
    Seconds(0.5);
    EXPECT_TRUE(IsTappable("ReturnBtn"));
    // 3.5 seconds in, 6.5 are left, shown as 6.
    EXPECT_EQ(TextOf("CountDown"), "6");
    Seconds(6.5);
    // After 10 seconds the form is still up; half a second later the results have taken its place.
    EXPECT_TRUE(IsOpen("RebornForm"));
    Seconds(0.5);
    EXPECT_THAT(Game().Forms(), ElementsAre("GameOnForm", "SettlementForm"));
    EXPECT_EQ(Count(LogKind::Sound, "10048"), 9);
    EXPECT_EQ(Count(LogKind::Event, "OnPlayerDeadEvent"), 2) << "the hero's and the form's";
}

TEST_F(BattleForms, ARevivalAtTheLastMomentCannotBeUndoneWhileTheFormFades) {
    Kill();
    // Falls into the gap between the end of the countdown at 10 seconds and the results, which are
    // up by 10.5.
    Seconds(10.05);
    Tap("RebornButton");
    WatchAd();
    EXPECT_FALSE(IsTappable("ReturnBtn"));
    Seconds(2);
    EXPECT_THAT(Game().Forms(), ElementsAre("GameOnForm"));
    EXPECT_GT(HeroData().HpValue, 0);
}

TEST_F(BattleForms, TheResultsListRewardsInOrderButNoHonor) {
    Kill();
    Tap("ReturnBtn");
    Form<SettlementForm>().SetLeaderBoardText(3);
    EXPECT_EQ(TextOf("Comparison"), "you beat 3.00% of the players");
    Frames(30);
    Node& rewards = Scene::Require("Rewards").Require("Grid/Content");
    // Clears what the death itself paid, so that the entries counted below come from the three
    // events.
    rewards.DestroyChildren();
    Fire(OnCreateRewardItemEvent{RewardItemType::Gold, 2500});
    Fire(OnCreateRewardItemEvent{RewardItemType::Honor, 9});
    Fire(OnCreateRewardItemEvent{RewardItemType::Equipment, 4, 1005});
    Frames(30);
    ASSERT_EQ(rewards.ChildCount(), 2);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Chapter 1", "2.50k", "x 4"}));
    EXPECT_FALSE(rewards.Child(0).FindDescendant("jiaobiao")->ActiveSelf());
    EXPECT_TRUE(rewards.Child(1).FindDescendant("jiaobiao")->ActiveSelf());
    Tap("Return_Btn");
    Game().WaitForMenu();
}

TEST_F(BattleForms, TheCurtainOpensAgainUnlessTheRunIsWon) {
    // The lost case goes first, because a won run leaves the curtain shut.
    for (const bool won : {false, true}) {
        ClearLog();
        Fire(OnShowTransitionEvent{won});
        Seconds(0.7);
        const Node& fold = Scene::Require("Transition").Require("Left/Fold");
        EXPECT_NEAR(fold.LocalPosition().x, 0, 0.1f);
        Seconds(1.2);
        EXPECT_NEAR(fold.LocalPosition().x, won ? 0 : -720, 0.1f);
        EXPECT_EQ(Count(LogKind::Event, "OnExplandCameraEvent") > 0, !won);
    }
}

TEST_F(BattleForms, EachBannerPlaysFromItsSideUnderThePauseAndRemovesItself) {
    GameBase::PauseGame(Hero());
    // Multiplying x by side turns both directions into one: it is large at the waiting place and
    // shrinks towards the middle, whichever side the banner comes from.
    for (const auto& [name, side] :
         {std::pair{"5001/5001", -1.f}, {"5002/5002", 1.f}, {"5003/5003", 1.f}, {"5004/5004", -1.f}}) {
        SCOPED_TRACE(name);
        const Handle<Node> banner = &CustomResourceMgr::InstantiateObject(name);
        const Node& boss = banner->Require("Boss");
        const float waiting = boss.LocalPosition().x * side;
        EXPECT_EQ(boss.Get<Graphic>()->Color.a, 0);
        Seconds(0.7);
        EXPECT_LT(boss.LocalPosition().x * side, waiting / 2);
        EXPECT_EQ(boss.Get<Graphic>()->Color.a, 1);
        EXPECT_THAT(TextOf("Title"), Not(testing::HasSubstr("Boss.")));
        Seconds(0.75);
        EXPECT_NEAR(boss.LocalPosition().x * side, waiting, 0.1f);
        EXPECT_EQ(boss.Get<Graphic>()->Color.a, 0);
        Seconds(0.2);
        // The handle turns false once the banner has destroyed itself; boss is a plain reference
        // and must not be read after that.
        EXPECT_FALSE(banner);
    }
}

} // namespace
} // namespace Kavren
