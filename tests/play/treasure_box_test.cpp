/*
 * Plays the treasure box page in the booted game and compares what the screen tells with what the
 * save holds. An opening runs in a fixed order: read the committed state, tap, wait for the cards,
 * then check them against the difference between the two states. Two tests also look at saves made
 * on the way, where payment and reward must not part. The last test goes past the page and calls
 * the draw itself.
 */
#include "menu/boxes/treasure_box_manager.h"
#include "platform/scene/scene.h"
#include "play/fixture/inventory_play_test.h"
#include "shell/game_entry.h"

#include <map>

namespace Kavren {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

constexpr int kHour = 3600;

class TreasureBoxTest : public InventoryPlayTest {
protected:
    TreasureBoxTest() { OwnFragments({}); }

    void BootToBoxes() {
        Boot();
        Tap("BoxBtn");
        Seconds(0.5);
    }
    /// Waits out the opening and closes the cards; they must tell of exactly what was gained since `before`.
    void TakeReward(const Committed& before) {
        WaitFor([&] { return IsTappable("OkButton"); });
        const Committed now = ReadCommitted();
        // This difference tells the two kinds of reward apart. From 0 to 7 fragments the card must
        // say x7. Without a gain there must be one more owned item, found at the back of the list,
        // and its own card is closed before the material gain is checked.
        int count = now.Fragments - before.Fragments;
        if (count == 0) {
            ASSERT_EQ(now.Owned.size(), before.Owned.size() + 1);
            const DREquipment& row = InventoryManager::RowOf(now.Owned.back().second.ItemId);
            EXPECT_EQ(TextOf("AccessoryCard(Clone)/Window/Content/Name"), row.Name);
            Tap("AccessoryCard(Clone)/Window/Content/Buttons/OkButton");
            count = now["MaterialAmount"] - before["MaterialAmount"];
        }
        EXPECT_EQ(TextOf("Detail"), "x" + std::to_string(count));
        Tap("OkButton");
    }
    void Open(std::string_view button) {
        const Committed before = ReadCommitted();
        Tap(button);
        TakeReward(before);
    }
    // An accessory counts as a reward only together with its material. One saved without material
    // satisfies neither this nor HasNothing, so a half-written reward fails both.
    static bool HasReward(const Committed& save) {
        return save.Fragments > 0 || (!save.Owned.empty() && save["MaterialAmount"] > 0);
    }
    static bool HasNothing(const Committed& save) {
        return save.Fragments == 0 && save.Owned.empty() && save["MaterialAmount"] == 0;
    }
};

TEST_F(TreasureBoxTest, EachBoxOpensByItsKeyAndForFreeAfterItsCoolDown) {
    BootToBoxes();
    Save().SetInt("AdsNormalTimes", 0);
    EXPECT_THAT(TextOf("AdvanceCdText"), MatchesRegex("47h 59m [0-9][0-9]s"));
    const Node& dot = Scene::Require("BoxBtn").Require("RedDot");
    // An opening paid by key must leave the cool-down running, so the stamp is compared again
    // after both boxes.
    const int stamp = Save().GetInt("NormalBoxCdTime");
    for (const char* button : {"NormalOpenButton", "AdvanceOpenButton"}) {
        Seconds(1);
        EXPECT_TRUE(dot.ActiveSelf());
        EXPECT_EQ(TextOf(button), "key: 1/1");
        Open(button);
        EXPECT_EQ(TextOf(button), "key: 0/1");
        EXPECT_FALSE(IsTappable(button));
    }
    EXPECT_EQ(Save().GetInt("NormalBoxCdTime"), stamp);
    EXPECT_FALSE(dot.ActiveSelf());

    // A key is put back so that two ways to pay exist after 8 hours. The free one goes first: the
    // key is still there afterwards.
    Save().SetInt("NormalBoxKey", 1);
    MoveClock(8 * kHour);
    EXPECT_EQ(TextOf("NormalOpenButton"), "Free");
    EXPECT_EQ(TextOf("AdvanceOpenButton"), "key: 0/1");
    EXPECT_EQ(Save().GetInt("NormalBoxFreeToUse"), 1);
    Open("NormalOpenButton");
    EXPECT_EQ(TextOf("NormalOpenButton"), "key: 1/1");
    EXPECT_EQ(Save().GetInt("NormalBoxFreeToUse"), 0);

    // 8 + 40 hours make up the 48 of this box. Its key count is 0, so the opening must be free.
    MoveClock(40 * kHour);
    Open("AdvanceOpenButton");
    EXPECT_THAT(TextOf("AdvanceCdText"), MatchesRegex("47h 59m [0-9][0-9]s"));
    EXPECT_EQ(Save().GetInt("AdvanceBoxKey"), 0);
}

TEST_F(TreasureBoxTest, OnlyAVideoWatchedToItsEndOpensTheNormalBox) {
    Save().SetInt("NormalBoxKey", 0);
    BootToBoxes();
    Save().SetInt("AdsNormalTimes", 1);
    Tap("NormalOpenButton");
    CloseAdEarly();
    Seconds(2);
    EXPECT_EQ(TextOf("NormalOpenButton"), "Watch Ads (1/1)");

    const Committed before = ReadCommitted();
    TapAndWatchTheDisk("NormalOpenButton", 4 * kSecond, [](const Committed& save) {
        EXPECT_TRUE(save["AdsNormalTimes"] == 1 ? HasNothing(save) : HasReward(save));
    });
    TakeReward(before);
    EXPECT_THAT(Attributions(), ElementsAre("attribution token7"));
    EXPECT_EQ(TextOf("NormalOpenButton"), "key: 0/1");
}

TEST_F(TreasureBoxTest, TheKeyAndItsRewardReachTheDiskTogetherAndTheOpeningBlocksTheMenu) {
    BootToBoxes();
    TapAndWatchTheDisk("AdvanceOpenButton", 30, [](const Committed& save) {
        EXPECT_TRUE(save["AdvanceBoxKey"] == 1 ? HasNothing(save) : HasReward(save));
    });
    EXPECT_TRUE(HasReward(ReadCommitted()));
    EXPECT_FALSE(IsTappable("NormalOpenButton") || IsTappable("Page/Close") || IsTappable("Equipment"));
}

TEST_F(TreasureBoxTest, AFullBagRefusesBeforeAnythingIsSpent) {
    // 2000 items fill the bag. Without a normal key the second tap would lead to a video, so both
    // ways to pay are covered by the refusal.
    Own(std::vector<InventoryItemData>(2000, {.ItemId = 3001}));
    Save().SetInt("NormalBoxKey", 0);
    BootToBoxes();
    Tap("AdvanceOpenButton");
    Tap("NormalOpenButton");
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre("Your Bag Is Full", "Your Bag Is Full"));
    EXPECT_EQ(Save().GetInt("AdvanceBoxKey"), 1);
    EXPECT_FALSE(Framework::Get().Ads.IsShowing());
}

TEST_F(TreasureBoxTest, DrawsKeepToTheOddsOfTheirBox) {
    struct Case {
        BoxType Box;
        std::map<int, int> PercentByRarity;
        std::pair<int, int> Parts, Fragments;
    };
    const Case cases[] = {
        {BoxType::白银, {{1, 26}, {2, 30}, {3, 20}, {4, 15}, {5, 9}}, {500, 1000}, {5, 15}},
        {BoxType::黄金, {{2, 21}, {3, 25}, {4, 25}, {5, 15}, {6, 10}, {7, 4}}, {1000, 2000}, {3, 6}},
    };
    // With 10,000 draws a share of 30 % has a standard deviation of about 0.46 points, so the
    // tolerance of 1.5 is a little over three of them.
    constexpr int kDraws = 10'000;
    Boot();
    for (const Case& box : cases) {
        std::map<int, int> byRarity;
        std::vector<int> parts, fragments;
        for (int i = 0; i < kDraws; ++i) {
            const BoxReward reward = TreasureBoxManager::DrawTreasureBox(box.Box);
            ++byRarity[reward.Row->Level];
            (InventoryManager::IsAccessory(*reward.Row) ? parts : fragments).push_back(reward.Count);
        }
        // Both ends of a range must really come up. The list must not be empty, as the iterators
        // are dereferenced.
        const auto span = [](const std::vector<int>& counts) {
            const auto [least, most] = std::minmax_element(counts.begin(), counts.end());
            return std::pair(*least, *most);
        };
        EXPECT_EQ(span(parts), box.Parts);
        EXPECT_EQ(span(fragments), box.Fragments);
        EXPECT_NEAR(100.0 * static_cast<double>(parts.size()) / kDraws, 81, 1.5);
        // The sizes are compared before the loop, because indexing byRarity adds a zero entry for
        // a rarity never drawn.
        EXPECT_EQ(byRarity.size(), box.PercentByRarity.size());
        for (const auto& [rarity, percent] : box.PercentByRarity)
            EXPECT_NEAR(100.0 * byRarity[rarity] / kDraws, percent, 1.5) << rarity;
    }
}

} // namespace
} // namespace Kavren
