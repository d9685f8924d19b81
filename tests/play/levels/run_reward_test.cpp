// What a chapter run pays when its results open, worked out from the chapter's row and the room reached.
#include "levels/chapter/chapter_manager.h"
#include "levels/chapter/good_manager.h"
#include "levels/endless/endless_level_manager.h"
#include "levels/game/game_base.h"
#include "menu/inventory/inventory_manager.h"
#include "platform/core/random.h"
#include "play/fixture/play_test.h"
#include "shell/events/level_events.h"
#include "shell/game_entry.h"
#include "shell/tables/level_rows.h"

#include <set>

namespace Kavren {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// One line of the results: what, how much, and for fragments the equipment row.
using Line = std::tuple<RewardItemType, int, int>;

/// The whole number nearest to `part` / `whole`, a half going to the even neighbour.
int NearestEven(std::int64_t part, std::int64_t whole) {
    // Stays in whole numbers, so a half is recognised exactly: 5 / 2 gives quotient 2, which is
    // even and stays 2, while 7 / 2 gives 3, which is odd and becomes 4. Meant for parts that are
    // not negative.
    const std::int64_t quotient = part / whole;
    const std::int64_t twice = 2 * (part % whole);
    return static_cast<int>(quotient + (twice > whole || (twice == whole && quotient % 2 != 0)));
}

class RunRewardTest : public PlayTest {
protected:
    void SetUp() override {
        SkipTutorials();
        // SetUp runs after the constructors, so a derived fixture can choose the number of earlier
        // clears in its own constructor. It is written before the game boots.
        Save().SetInt("EachChapterCompletedTimes1", m_ClearsBefore);
        Boot();
        GameEntry::Event().Subscribe<OnCreateRewardItemEvent>(&m_Listener, [this](const auto& event) {
            m_Lines.emplace_back(event.Type, event.Amount, event.EquipmentId);
        });
    }

    /// Pays a run of `chapter` that ended in `room`, and returns the lines of its results. Checks that what
    /// was announced is what the profile gained.
    std::vector<Line> Settle(int chapter, int room, bool passed, bool extraGold = false) {
        // The room reached is handed over through this global and not through GoodManager's
        // constructor, so it has to be set before the settlement.
        GameBase::Level = room;
        GoodManager goods(chapter);
        goods.IsPassChapter = passed;
        // Gold and fragments are noted before the payment, because the check below compares the
        // profile with these amounts plus what was announced.
        const int gold = Save().GetInt("Gold");
        const std::map<int, int> fragments = Fragments();
        goods.GainRewardForSettlement(extraGold);
        // Plays a frame so that queued events have reached the listener before its lines are added
        // up.
        Frames(1);

        // Begins with what was owned and adds each announced line, so two lines for one item are
        // summed and an item not owned before starts from zero. Training points and stamina are
        // not added up here; the tests look at them in the save.
        std::map<int, int> announced = fragments;
        int announcedGold = gold;
        for (const auto& [type, amount, item] : m_Lines) {
            if (type == RewardItemType::Equipment)
                announced[item] += amount;
            if (type == RewardItemType::Gold)
                announcedGold += amount;
        }
        EXPECT_EQ(Save().GetInt("Gold"), announcedGold);
        EXPECT_EQ(Fragments(), announced);
        return TakeLines();
    }
    // Leaves the list empty, so the next settlement is judged by its own lines.
    std::vector<Line> TakeLines() { return std::exchange(m_Lines, {}); }

    /// The fragments that a room reached gives for `drawn` pieces, with the line it announces if any.
    static void AddDrop(std::vector<Line>& lines, const DRLevelData& chapter, int room, int item, int drawn) {
        // Room 10 of 20 with 5 drawn is 2.5, which gives 2. Room 2 of 20 with 3 drawn is 0.3,
        // which gives nothing and announces no line.
        if (const int amount = NearestEven(std::int64_t{room} * drawn, chapter.MaxLevel); amount > 0)
            lines.emplace_back(RewardItemType::Equipment, amount, item);
    }

    // Keyed by item, so that two snapshots compare equal whatever the order of the inventory's
    // list.
    static std::map<int, int> Fragments() {
        std::map<int, int> owned;
        for (const auto& stack : InventoryManager::m_FragmentDataList)
            owned[stack->Id] = stack->Amount;
        return owned;
    }

    // Clears of chapter 1 already in the save; zero makes the next win a first clear.
    int m_ClearsBefore = 0;

private:
    Object m_Listener;
    std::vector<Line> m_Lines;
};

// The same fixture for a player who has cleared chapter 1 once, so that a win there is no longer a
// first clear.
class LaterClearTest : public RunRewardTest {
protected:
    LaterClearTest() { m_ClearsBefore = 1; }
};

TEST_F(RunRewardTest, ADeathPaysGoldAndOneItemsFragmentsInProportionToTheRoomReached) {
    struct Case {
        int Chapter;
        int Room;
        bool ExtraGold;
    };
    // Halves occur at 10 of 20 and 15 of 30; the last room of a chapter counts as all of it.
    for (const Case& run :
         {Case{1, 15, false}, {1, 10, true}, {3, 15, true}, {1, 2, false}, {2, 30, false}}) {
        const DRLevelData& chapter = ChapterManager::Row(run.Chapter);
        const std::vector<int> items = ChapterManager::ItemRewards(chapter);
        // Each settlement moves the game's random numbers on, so the repeats meet different draws.
        for (int repeat = 0; repeat < 8; ++repeat) {
            // A copy of the engine foretells the settlement's draws without using them up. The
            // calls below must therefore come in the settlement's own order: extra gold if there
            // is any, then the item, then the number of pieces.
            Random rolls = Random::Engine();
            std::vector<Line> expected;
            // The division drops the remainder, unlike the rounding used for fragments and extra
            // gold. In chapter 1, with 600 gold over 20 rooms, room 15 pays 450.
            int gold = static_cast<int>(std::int64_t{run.Room} * chapter.GoldReward / chapter.MaxLevel);
            // The upper end of Range is left out, so this draws 5 to 40 percent. For 300 gold and
            // a draw of 25 the addition is 75.
            if (run.ExtraGold)
                gold += NearestEven(std::int64_t{gold} * rolls.Range(5, 41), 100);
            expected.emplace_back(RewardItemType::Gold, gold, 0);
            const int item =
                items.at(static_cast<std::size_t>(rolls.Range(0, static_cast<int>(items.size()))));
            // One is added so that MaxNum itself can be drawn.
            AddDrop(expected, chapter, run.Room, item, rolls.Range(chapter.MinNum, chapter.MaxNum + 1));

            EXPECT_EQ(Settle(run.Chapter, run.Room, false, run.ExtraGold), expected)
                << "chapter " << run.Chapter << ", room " << run.Room << ", run " << repeat;
        }
    }
    // A run that was not passed counts as no clear, not even when it ended in the chapter's last
    // room, and it gives no training points.
    EXPECT_EQ(Save().GetInt("EachChapterCompletedTimes1"), 0);
    EXPECT_EQ(Save().GetInt("TeachPoint"), 0);
}

TEST_F(RunRewardTest, AFirstClearPaysItsFragmentsThreeDrawnItemsTrainingAndStaminaOnce) {
    const DRLevelData& chapter = ChapterManager::Row(1);
    const int vigor = Save().GetInt("Vigor");
    const std::vector<Line> lines = Settle(1, 20, true);
    // Stops here on a wrong count, since the lines are then read by index: gold, two fixed
    // fragment lines, three drawn ones, training points and stamina.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], Line(RewardItemType::Gold, chapter.GoldReward, 0));
    EXPECT_EQ(lines[1], Line(RewardItemType::Equipment, 10, 1003));
    EXPECT_EQ(lines[2], Line(RewardItemType::Equipment, 5, 3002));
    // A set drops repeats, so a size of three proves that the three drawn items differ.
    std::set<int> drawn;
    for (std::size_t line = 3; line < 6; ++line) {
        const auto& [type, amount, item] = lines[line];
        EXPECT_EQ(type, RewardItemType::Equipment);
        // The last room was reached, so the drawn number is paid whole and must lie within the
        // row's own limits.
        EXPECT_THAT(amount, AllOf(Ge(chapter.MinNum), Le(chapter.MaxNum)));
        EXPECT_THAT(ChapterManager::ItemRewards(chapter), testing::Contains(item));
        drawn.insert(item);
    }
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(lines[6], Line(RewardItemType::TeachPoint, chapter.TpReward, 0));
    EXPECT_EQ(lines[7], Line(RewardItemType::Vigor, chapter.Vigor, 0));
    EXPECT_EQ(Save().GetInt("TeachPoint"), chapter.TpReward);
    EXPECT_EQ(Save().GetInt("Vigor"), vigor + chapter.Vigor);
    EXPECT_EQ(Save().GetInt("EachChapterCompletedTimes1"), 1);
}

TEST_F(LaterClearTest, ALaterClearDropsEveryItemInOrderAndNothingOfTheFirstClear) {
    const DRLevelData& chapter = ChapterManager::Row(1);
    for (int repeat = 0; repeat < 4; ++repeat) {
        // Copied afresh for each repeat, because the settlement before has moved the game's engine
        // on.
        Random rolls = Random::Engine();
        std::vector<Line> expected{{RewardItemType::Gold, chapter.GoldReward, 0}};
        // One number is drawn for each item, in the order of the list. With the room equal to
        // MaxLevel the proportion is one, so what is drawn is what is paid.
        for (const int item : ChapterManager::ItemRewards(chapter))
            AddDrop(expected, chapter, chapter.MaxLevel, item,
                    rolls.Range(chapter.MinNum, chapter.MaxNum + 1));
        EXPECT_EQ(Settle(1, chapter.MaxLevel, true), expected);
    }
    EXPECT_EQ(Save().GetInt("TeachPoint"), 0);
    // Four more wins leave the count at the 1 it started with.
    EXPECT_EQ(Save().GetInt("EachChapterCompletedTimes1"), 1);
}

TEST_F(LaterClearTest, AWonChaptersExtraGoldIsFiveToFortyPercent) {
    // 600 gold, so that each percent is six pieces.
    ASSERT_EQ(ChapterManager::Row(1).GoldReward, 600);
    std::set<int> percents;
    // The 36 possible percents come up about eleven times each in 400 runs if they are equally
    // likely, enough to expect all of them.
    for (int run = 0; run < 400; ++run) {
        // Gold is the first line of the results. A draw of 30 percent pays 780, which leaves a
        // bonus of 180 and so 30 after the division by six.
        const int bonus = std::get<1>(Settle(1, 20, true, true).at(0)) - 600;
        ASSERT_EQ(bonus % 6, 0) << bonus;
        percents.insert(bonus / 6);
    }
    // From 5 to 40 with both ends counted makes 36 values.
    EXPECT_EQ(percents.size(), 36u);
    EXPECT_EQ(*percents.begin(), 5);
    EXPECT_EQ(*percents.rbegin(), 40);
}

TEST_F(RunRewardTest, TheComparisonAndEachRoomsGoldFollowTheRoomReached) {
    struct Case {
        int Chapter;
        int Room;
        float Rate;
    };
    // A chapter above the first starts from the previous chapter's rate.
    for (const Case& run : {Case{1, 15, 18.75f}, {1, 20, 25}, {2, 1, 26}, {3, 15, 47}, {10, 25, 74}}) {
        GameBase::Level = run.Room;
        EXPECT_FLOAT_EQ(GoodManager(run.Chapter).GetCompleteRate(), run.Rate)
            << run.Chapter << " " << run.Room;
    }

    std::vector<int> shares;
    Object listener;
    GameEntry::Event().Subscribe<OnGoldCollectEvent>(
        &listener, [&](const auto& event) { shares.push_back(event.ReceiveGoldNum); });
    // The first share, 30, equals chapter 1's 600 gold divided by its 20 rooms.
    for (int chapter = 1; chapter <= 3; ++chapter)
        GoodManager(chapter).GainGoldRewardForCheckPoint();
    Frames(1);
    EXPECT_EQ(shares, (std::vector<int>{30, 40, 55}));
}

TEST_F(RunRewardTest, AnEndlessRunPaysGoldOnlyFromTheFifthRoomThenHonorAndTraining) {
    const int honor = Save().GetInt("Honor");
    EndlessLevelManager::GainRewardForSettlement(4);
    Frames(1);
    // Taking the lines also clears them, so the second settlement is compared without the first
    // one's. Four rooms bring no gold line at all, not one with zero.
    EXPECT_EQ(TakeLines(),
              (std::vector<Line>{{RewardItemType::Honor, 80, 0}, {RewardItemType::TeachPoint, 20, 0}}));
    EndlessLevelManager::GainRewardForSettlement(55);
    Frames(1);
    EXPECT_EQ(TakeLines(), (std::vector<Line>{{RewardItemType::Gold, 105'000, 0},
                                              {RewardItemType::Honor, 133, 0},
                                              {RewardItemType::TeachPoint, 20, 0}}));
    EXPECT_EQ(Save().GetInt("Honor"), honor + 80 + 133);
    // Both settlements paid 20, however far the run went.
    EXPECT_EQ(Save().GetInt("TeachPoint"), 40);
}

} // namespace
} // namespace Kavren
