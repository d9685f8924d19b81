/*
 * Drives endless mode from the menu through whole runs and checks what the player sees and keeps:
 * dealt skills, room timing, quiz results, rewards, daily plays and the leaderboard. Most tests
 * prepare the save, call Boot(), act through taps and the bot, and then compare form texts, save
 * values and static game state. The fixture's helpers split the work: some push a run forward or
 * end it, others read the leaderboard back. Expected places come from the table of rivals, so a
 * test first asserts the table facts that its numbers rest on. The reward formula is checked at
 * the end without starting the game.
 */
#include "battle/battle_manager.h"
#include "battle/hero/player_logic.h"
#include "battle/skills/skill_manager_base.h"
#include "drive/battle.h"
#include "levels/endless/endless_check_point.h"
#include "levels/forms/endless_skill_form.h"
#include "levels/forms/skill_ui_base.h"
#include "levels/game/game_base.h"
#include "levels/rooms/check_point_manager_base.h"
#include "menu/leaderboard/figure_item.h"
#include "menu/leaderboard/leader_board_manager.h"
#include "menu/main/menu_form.h"
#include "monsters/monster_logic.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "play/fixture/play_test.h"
#include "play/levels/room_timeline.h"
#include "shell/events/level_events.h"
#include "shell/forms/texts.h"
#include "shell/procedures/procedure_main.h"
#include "shell/profile/serialize_tools.h"
#include "shell/tables/rows.h"

namespace Kavren {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

const std::string kPlayerName = "Super Handsome Guy";

class EndlessTest : public PlayTest {
protected:
    EndlessTest() {
        SkipTutorials();
        Save().SetInt("CurrentUnlockChapter", 5);
    }

    // The record takes the rank second and the room last, the reverse of these parameters. Call it
    // before Boot(), so that the game finds the record when it loads.
    void SaveBest(int room, int rank) {
        Save().SetString("PlayerLeaderBoardRankData",
                         SerializeTools::ToJson(PlayerRankData{-1, rank, 0, room}));
    }

    // A row's id is also that rival's place while the player is not above it, so RivalRoom(57) is
    // the result that holds place 57.
    static int RivalRoom(int id) { return GameEntry::Table<DRPlayerNames>().Get(id).PassedLevelNum; }

    // Waits for the first card and then half a second more, so that the deal can finish before the
    // cards are collected. Tests index the returned list, so its order matters.
    std::vector<SkillUiBase*> DealtCards() {
        Node& form = Form<EndlessSkillForm>().GetNode();
        WaitFor([&] { return form.GetInChildren<SkillUiBase>() != nullptr; });
        Seconds(0.5);
        return form.GetAllInChildren<SkillUiBase>();
    }

    // Finds the card by the identity of its node. If no element on the screen targets that node,
    // nothing is tapped and only a frame passes.
    void TapCard(const SkillUiBase* card) {
        for (const Element& element : Game().Elements())
            if (element.Target.Get() == &card->GetNode())
                Game().Tap(element.Area.Center());
        Frames(1);
    }

    /// The bot plays, but its monsters fall as they land and its hero stays whole.
    void RaceUntil(const std::function<bool()>& done) {
        // The condition doubles as a hook: each time it is asked, it refills the hero and kills
        // the active monsters before it asks done(). Inactive monsters are left alone until they
        // become active.
        PlayUntil(
            [&] {
                Hero().m_PlayerData->HpValue = Hero().m_PlayerData->maxHpValue;
                for (MonsterLogic* monster : Battle::Monsters())
                    if (monster->GetNode().ActiveSelf())
                        monster->Kill();
                return done();
            },
            30 * 60 * kSecond);
    }

    /// Leaves a harmless hero on its last hit point to the room's monsters.
    void StandUntil(std::string_view form) {
        WaitFor(
            [&] {
                PlayerData& hero = *Hero().m_PlayerData;
                // The minimum only ever lowers health: 300 becomes 1, but 0 stays 0, so a hero who
                // has just died is not brought back by this line.
                hero.HpValue = std::min<std::int64_t>(hero.HpValue, 1);
                for (MonsterLogic* monster : Battle::Monsters())
                    monster->m_MonsterData->Hp = 1'000'000;
                return IsOpen(form);
            },
            120 * kSecond);
    }

    void GiveUpRun() {
        // A skill choice may still be due or showing, and the pause button belongs to the battle
        // screen, so the bot plays on until that screen is the last form.
        PlayUntil([&] { return Game().Forms().back() == "GameOnForm" && !GameBase::SkillFormShowing; });
        Seconds(1);
        Tap("PauseButton");
        Tap("HomeButton");
        Tap("YesButton");
        Game().WaitForMenu();
        Seconds(0.5);
    }

    /// The names on the leaderboard from the top, whose numbers must count up from 1.
    std::vector<std::string> ListedNames() {
        Tap("LeaderboardButton");
        Seconds(0.5);
        std::vector<std::string> names;
        for (FigureItem* row : Form<MenuForm>().GetNode().GetAllInChildren<FigureItem>()) {
            // The size before the push is the row's zero-based index, so rows 0 to 4 use the
            // "Top5" look and the rest "Other". After the push the same size is the number to be
            // shown, 1 for the first row.
            const Node& look = row->GetNode().Require(names.size() < 5 ? "Top5" : "Other");
            EXPECT_TRUE(look.ActiveInHierarchy());
            names.push_back(look.Require("NameText").Require<Text>().GetText());
            EXPECT_EQ(look.Require("NumText").Require<Text>().GetText(), std::to_string(names.size()));
        }
        return names;
    }

    // Places count from 1 and the list from 0. For place 98, names[97] must be the player and
    // names[98] the rival of row 98, pushed down by one. The place can be at most 99, because the
    // row below it is read too.
    void ExpectPlace(int place) {
        const std::vector<std::string> names = ListedNames();
        ASSERT_EQ(names.size(), 100u);
        EXPECT_EQ(names[place - 1], kPlayerName);
        EXPECT_EQ(names[place], GameEntry::Table<DRPlayerNames>().Get(place).OtherLanguageName);
        EXPECT_EQ(TextOf("PlayerBar/NumText"), std::to_string(place));
        Tap("LeaderBoardPanel/Window/Close");
    }
};

TEST_F(EndlessTest, ARunFromTheMenuToItsPlaceOnTheLeaderboard) {
    Boot();
    // The balances are taken before the run, so the rewards can be checked as differences whatever
    // the save starts with.
    const int gold = Save().GetInt("Gold");
    const int honor = Save().GetInt("Honor");
    const int teachPoints = Save().GetInt("TeachPoint");
    StartEndless();

    const std::vector<SkillUiBase*> cards = DealtCards();
    ASSERT_EQ(cards.size(), 9u);
    EXPECT_THAT(Texts(), Contains("Choose 3 skills"));
    // Cards 4, 1 and 8 fill the three places, so the tap on card 0 is refused. Tapping card 1
    // again gives its place back, and card 2 takes it.
    TapCard(cards[4]);
    TapCard(cards[1]);
    EXPECT_FALSE(IsTappable("ReceiveBtn"));
    EXPECT_NE(DrawnTint("ReceiveBtn"), kWhite) << "only the menu's disabled buttons keep their colours";
    TapCard(cards[8]);
    TapCard(cards[0]);
    EXPECT_FALSE(cards[0]->IsChosen);
    TapCard(cards[1]);
    TapCard(cards[2]);
    EXPECT_TRUE(IsTappable("ReceiveBtn"));
    // The video adds a fourth place. Three chosen cards are then one too few, so the receive
    // button locks again until card 0 is tapped.
    Tap("GetOneMoreBtn");
    WatchAd();
    EXPECT_THAT(Attributions(), ElementsAre("attribution token6"));
    EXPECT_THAT(Texts(), Contains("Choose 4 skills"));
    EXPECT_FALSE(IsVisible("GetOneMoreBtn"));
    EXPECT_FALSE(IsTappable("ReceiveBtn"));
    TapCard(cards[0]);
    EXPECT_TRUE(BattleManager::GamePause);
    // Skills are learned in the order of choice, not of the deal. Card 1 was dropped, which leaves
    // 4, 8, 2 and the late 0.
    const std::vector<int> chosen{cards[4]->SkillID, cards[8]->SkillID, cards[2]->SkillID, cards[0]->SkillID};
    Tap("ReceiveBtn");
    EXPECT_EQ(ProcedureMain::Current()->Skills().LearnedSkillIdList(), chosen);

    RaceUntil([&] { return IsOpen("QuestionForm"); });
    // The level counts up when a room is cleared, so the quiz that follows room 6 already sees 7.
    EXPECT_EQ(GameBase::Level, 7);
    Tap("AnswerB");
    // The outcome of the guess is not fixed, so it is read from the reply. After a single guess
    // the total and the longest streak are equal, and one string serves both.
    const std::string right = TextOf("Reply") == Translate("Quiz.Guess.Right") ? "1" : "0";
    Tap("AcceptButton");
    PlayUntil([] { return !Battle::Monsters().empty(); });
    Seconds(1);
    EXPECT_THAT(Texts(), IsSupersetOf({"Level:7", "Best:6"}));

    StandUntil("RebornForm");
    Tap("RebornButton");
    WatchAd();
    WaitFor([&] { return !Hero().IsDead(); });
    // Adds an hour to the run's clock. The time is later matched only up to "01:0", since the
    // exact minutes and seconds depend on how the bot played.
    MoveClock(3600);
    // The revival has been used, so this second death leads to the settlement instead of another
    // offer.
    StandUntil("EndlessSettlementForm");
    Seconds(1);
    EXPECT_THAT(Texts(), IsSupersetOf<std::string>({"Level 7", "Best Record : 7,  Rank : 276600",
                                                    "New record!", "Total Right Amount :" + right,
                                                    "Maximun Straight Right Amount :" + right, "85", "20"}));
    EXPECT_THAT(TextOf("Time/Text"), testing::StartsWith("Elapsed Time:01:0"));
    EXPECT_FALSE(Save().GetBool("GameStarted"));

    Tap("Return_Btn");
    Game().WaitForMenu();
    // Room 7 lies in the step that begins at room 5, which pays 10'000 gold and 85 honor.
    EXPECT_EQ(Save().GetInt("Gold"), gold + 10'000);
    EXPECT_EQ(Save().GetInt("Honor"), honor + 85);
    EXPECT_EQ(Save().GetInt("TeachPoint"), teachPoints + 20);
    // The run ties with this rival, and a tie puts the player above him, hence place 98.
    ASSERT_EQ(RivalRoom(98), 7);
    ExpectPlace(98);
    Tap("EndlessTab");
    Seconds(0.5);
    EXPECT_THAT(Texts(), IsSupersetOf({"2/3", "Best of The Week : 7"}));
}

TEST_F(EndlessTest, AClearOpensTheWayAtOnceAndTheDoorsSoonAfterButOnlyInItsOwnRoom) {
    Boot();
    StartEndless();
    for (const SkillUiBase* card : DealtCards())
        if (!IsTappable("ReceiveBtn"))
            TapCard(card);
    Tap("ReceiveBtn");
    Battle::WaitForWave(Game());

    RoomTimeline timeline(Game());
    const auto barrierGoes = [] { return !RoomTimeline::BarrierUp(); };
    const auto aForm = [this] { return IsOpen("QuestionForm") || IsOpen("EndlessSkillForm"); };
    // The last value of a step is its time in seconds after the clear. Steps written with {} name
    // no time.
    const std::vector<RoomTimeline::Step> plain = {
        {"the barrier goes", barrierGoes, 0},
        {"the doors open", RoomTimeline::DoorsOpen, 0.75},
        {"with their sound", timeline.Heard("10017"), 0.75},
        {"the halo", RoomTimeline::HaloShown, 0.95},
        {"gold", timeline.Heard("OnGoldCollectEvent"), {}},
        {"experience", timeline.Heard("OnReceiveExperienceEvent"), {}},
        {"a form", aForm, {}},
    };
    timeline.Expect(timeline.Cleared(), plain, 1.5);
    EXPECT_EQ(GameBase::Level, 2);

    // Stops once level 6 has monsters, which leaves the clear itself for the timeline to observe.
    RaceUntil([] { return GameBase::Level == 6 && !Battle::Monsters().empty(); });
    timeline.Expect(timeline.Cleared(),
                    {{"the barrier goes", barrierGoes, 0},
                     {"the quiz", [this] { return IsOpen("QuestionForm"); }, 0.25},
                     {"the doors open under it", RoomTimeline::DoorsOpen, 0.75},
                     {"the halo", RoomTimeline::HaloShown, 0.95}},
                    1.5);
    Tap("AnswerB");
    Tap("AcceptButton");

    // A hero who is through the door before the steps are due takes none of them into the next room.
    RaceUntil([] { return GameBase::Level == 7 && !Battle::Monsters().empty(); });
    // The room has to be noted before the hero moves, because entering the next one is recognised
    // by comparison with it.
    const CheckPointBase* left = RoomTimeline::Manager()->CurPoint;
    const auto entered = RoomTimeline::Entered(left);
    // Ties a sight to the new room, so that doors or a halo seen in the room left behind do not
    // count. Both functions are captured by copy, since the result outlives this call.
    const auto inNextRoom = [entered](const std::function<bool()>& seen) {
        return [entered, seen] { return entered() && seen(); };
    };
    timeline.Expect(
        [this, cleared = timeline.Cleared()]() mutable {
            if (!cleared())
                return false;
            Hero().Teleport({0, 0, 16});
            return true;
        },
        {{"the next room", entered, 0.5},
         {"its doors open", inNextRoom(RoomTimeline::DoorsOpen), {}},
         {"their sound", timeline.Heard("10017"), {}},
         {"its halo", inNextRoom(RoomTimeline::HaloShown), {}},
         {"its barrier goes", inNextRoom(barrierGoes), {}}},
        2.5);
}

TEST_F(EndlessTest, ADayHasThreePlays) {
    Boot();
    // A run that is given up still costs its play, so three of them use up the day.
    for (int play = 0; play < 3; ++play) {
        StartEndless();
        GiveUpRun();
    }
    Tap("EndlessTab");
    Tap("EndlessStartButton");
    Seconds(1);
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre("Come Back Tomorrow!"));
    EXPECT_EQ(Game().Procedure(), "ProcedureMenu");
    EXPECT_EQ(Save().GetInt("RestTimesToPlayEndlessMode"), 0);

    // The day's quotas come back when the menu is entered.
    MoveClock(24 * 3600);
    // Moving the clock is not enough by itself. The chapter run leaves the menu and comes back to
    // it, and the endless start then takes one of the three renewed plays, leaving 2.
    Tap("Battle");
    StartChapter();
    GiveUpRun();
    StartEndless();
    EXPECT_EQ(Save().GetInt("RestTimesToPlayEndlessMode"), 2);
}

TEST_F(EndlessTest, ARunResumedInTheLastRoomGoesRoundTheWholeRingAndCostsNoPlay) {
    // This session leaves an unfinished run in the save. Its level is changed before Boot(), so
    // that the game under test offers to continue in room 100.
    ASSERT_EQ(Drive({"start endless", "bot frames 400"}).ExitStatus, 0);
    auto runs = SerializeTools::ListFromJson<TempGameData>(Save().GetString("TempGameData")).value();
    runs.at(0).GameLevel = 100;
    Save().SetString("TempGameData", SerializeTools::ListToJson(runs));
    Boot();
    Tap("ContinueButton");
    WaitFor([] { return Battle::Hero() != nullptr; });
    Battle::WaitForWave(Game());
    EXPECT_FALSE(IsOpen("EndlessSkillForm"));
    // The play was spent when the run began, 3 - 1 = 2, and continuing takes no other.
    EXPECT_EQ(Save().GetInt("RestTimesToPlayEndlessMode"), 2);
    const auto& ring = *Scene::Root().GetInChildren<EndlessCheckPointManager>();
    // Indexes count from 0 and wrap after 100 rooms: level 100 is index 99 and level 101 is index
    // 0.
    EXPECT_EQ(ring.CurPoint->Index, 99);

    RaceUntil([&] { return IsOpen("EndlessSkillForm"); });
    EXPECT_EQ(GameBase::Level, 101);
    // The level is already 101, but the hero still stands in the cleared room, so the walk into
    // the next one has to be awaited separately.
    RaceUntil([&] { return ring.CurPoint->Index != 99; });
    EXPECT_EQ(ring.CurPoint->Index, 0);
    EXPECT_FLOAT_EQ(ring.CurPoint->m_HpExtra, 3);

    // The room that the hero was dropped into is played a second time.
    RaceUntil([] { return GameBase::Level == 201; });
    // Level 200 is index 99 again. Clearing it raises the level to 201 while the hero is still
    // there, and 200 rooms count as passed.
    EXPECT_EQ(ring.CurPoint->Index, 99);
    EXPECT_EQ(LeaderBoardManager::m_PlayerRankData.PassLvNum, 200);
}

TEST_F(EndlessTest, ABetterResultNeverWorsensThePlace) {
    Boot();
    EXPECT_THAT(ListedNames(), testing::AllOf(testing::SizeIs(100), testing::Not(Contains(kPlayerName))));
    EXPECT_EQ(TextOf("PlayerBar/PassedLevelText"), "未上榜");
    EXPECT_FALSE(IsVisible("PlayerBar/NumText"));
    Tap("LeaderBoardPanel/Window/Close");

    // A tie, a new best that passes nobody, a worse run, and the very top.
    ASSERT_GT(RivalRoom(3), RivalRoom(4) + 1);
    const std::pair<int, int> results[] = {
        {RivalRoom(57), 57}, {RivalRoom(4), 4}, {RivalRoom(4) + 1, 4}, {1, 4}, {5000, 1}};
    // Starts at the largest value, so the first result has nothing to be worse than.
    int before = std::numeric_limits<int>::max();
    for (const auto& [room, place] : results) {
        SCOPED_TRACE(room);
        Save().SetInt("Vigor", 20);
        StartChapter();
        // The result is reported directly instead of being played. The chapter run around it only
        // serves to leave the menu and enter it again before the list is read.
        LeaderBoardManager::UpdatePlayerRankData(room);
        EXPECT_LE(LeaderBoardManager::m_PlayerRankData.rankNum, before);
        GiveUpRun();
        ExpectPlace(place);
        before = place;
    }
}

TEST_F(EndlessTest, DamagedRivalsAreMadeAnewAndThePlayerKeepsTheBest) {
    SaveBest(48, 57);
    // The list has the full length of 100, but its entries are all the same record, so its size
    // alone does not give the damage away.
    Save().SetString("LeaderBoardRankData",
                     SerializeTools::ListToJson(std::vector(100, PlayerRankData{777, 1, 9, 3})));
    AllowError("LeaderBoardRankData");
    Boot();
    // The saved best of 48 equals this rival's result, which is why the saved place of 57 still
    // holds once the list is rebuilt.
    ASSERT_EQ(RivalRoom(57), 48);
    ExpectPlace(57);
}

TEST_F(EndlessTest, TheLongestStreakSurvivesAWrongGuess) {
    Boot();
    // Must exist before the events are fired, since it learns of the answers only through them.
    // The streak runs 1, 2, 0, 1, so the longest is 2 while the total is 3.
    const EndlessLevelManager run;
    for (const bool right : {true, true, false, true})
        GameEntry::Event().Fire(OnAnswerQuestionDoneEvent{right});
    Frames(1);
    EXPECT_EQ(run.TotalRightAnswerCount, 3);
    EXPECT_EQ(run.MaximunStraightRightAnswerCount, 2);
}

TEST(EndlessRewardTest, GrowsInStepsOfFiveRoomsUpToAFlatSum) {
    // Up to room 50 each five rooms add 10'000 gold and 5 honor to a base of 0 and 80: room 49 has
    // nine steps, giving 90'000 and 125. After that a step adds 5'000 and 3: room 101 has ten
    // more, giving 150'000 and 160. Room 201 is past the steps and gets the flat sum.
    const std::tuple<int, int, int> cases[] = {
        {4, 0, 80},         {5, 10'000, 85},     {49, 90'000, 125},   {51, 100'000, 130},
        {55, 105'000, 133}, {101, 150'000, 160}, {200, 250'000, 220}, {201, 200'000, 190},
    };
    for (const auto& [room, gold, honor] : cases) {
        const EndlessLevelManager::Reward reward = EndlessLevelManager::RewardFor(room);
        EXPECT_EQ(std::pair(reward.Gold, reward.Honor), std::pair(gold, honor)) << room;
    }
}

} // namespace
} // namespace Kavren
