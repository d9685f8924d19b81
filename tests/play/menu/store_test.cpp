/*
 * Plays the store page through taps and a movable clock, then reads the results from the save and
 * from the texts on the racks. Offers reads the row ids that a rack has saved, while IsLocked
 * looks at the scene. The clock tests check when racks open and restock. The buying and selling
 * tests compare amounts owned before and after a confirmed card. The chapter has to be saved
 * before Boot, as OpenStore does.
 */
#include "menu/inventory/inventory_manager.h"
#include "menu/store/store_goods.h"
#include "platform/scene/scene.h"
#include "platform/ui/scroll_view.h"
#include "play/fixture/play_test.h"
#include "shell/game_entry.h"
#include "shell/procedures/procedure_main.h"
#include "shell/profile/serialize_tools.h"

#include <nlohmann/json.hpp>

namespace Kavren {
namespace {

using testing::ElementsAre;

constexpr int kHour = 3600;
// The store row bought for all of the 1000 gold in the commit test; its reward is counted in
// MaterialAmount.
constexpr int kPartsForGold = 101;

class StoreTest : public PlayTest {
protected:
    // What a test saves before this call is there when the game boots, so offers or gold can be
    // planted first.
    void OpenStore() {
        SkipTutorials();
        Save().SetInt("CurrentUnlockChapter", 5);
        Boot();
        Tap("TabBar/Store");
        Frames(2);
    }
    std::vector<int> Offers(int rack) {
        return SerializeTools::ListFromJson<int>(
                   Save().GetString("StoreGroupSubRewardItem" + std::to_string(rack)))
            .value();
    }
    /// Scrolls to it first.
    void TapCard(const std::string& name) {
        Scene::Require("Racks").Require<ScrollView>().Reveal(Scene::Require(name));
        Tap(name);
    }
    static bool IsLocked(int rack) {
        return Scene::Require("Rack" + std::to_string(rack)).Require("Content/lockitem").ActiveSelf();
    }
};

TEST_F(StoreTest, RacksUnlockAndRestockByTheClockOrByAVideo) {
    OpenStore();
    // Only hours and minutes are compared, because the seconds run on while the page is opened.
    EXPECT_EQ(TextOf("Rack1/Content/Countdown/restore_count_txt").substr(0, 6), "00:59:");
    EXPECT_EQ(TextOf("Rack2/Content/lockitem/Time").substr(0, 6), "11:59:");
    EXPECT_FALSE(IsTappable("Rack2/Content/RefreshButton"));

    const std::vector<int> first = Offers(1);
    const std::vector<int> second = Offers(2);
    // This stops six minutes short of the hour at which the first rack restocks.
    MoveClock(0.9 * kHour);
    EXPECT_EQ(Offers(1), first);
    Tap("Rack1/Content/RefreshButton");
    WatchAd();
    EXPECT_THAT(Attributions(), ElementsAre("attribution token5"));
    const std::vector<int> refreshed = Offers(1);
    EXPECT_NE(refreshed, first);
    // It is now 1.8 hours since the opening but only 0.9 since the video, so a period still
    // counted from the opening would have changed the goods.
    MoveClock(0.9 * kHour);
    EXPECT_EQ(Offers(1), refreshed) << "a video starts a whole new period";

    // The sum is 12.1 hours: past the second rack's lock of twelve, with the third still shut.
    MoveClock(10.3 * kHour);
    EXPECT_NE(Offers(1), refreshed);
    EXPECT_FALSE(IsLocked(2));
    EXPECT_EQ(Offers(2), second);
    EXPECT_TRUE(IsLocked(3));
    // At 72.1 hours the third rack is open too, and the second has had time to restock.
    MoveClock(60 * kHour);
    EXPECT_FALSE(IsLocked(3));
    EXPECT_NE(Offers(2), second);
}

TEST_F(StoreTest, AfterALongAbsenceOnlyTheFirstRackRestocksAndOnlyOnceItIsNotAlone) {
    SkipTutorials();
    Save().SetInt("CurrentUnlockChapter", 5);
    Boot();
    // The clock moves during a battle, so the store page is not there to see the time pass.
    const auto comeBackAfter = [this](int hours) {
        Tap("TabBar/Battle");
        StartChapter();
        MoveClock(hours * kHour);
        ProcedureMain::Current()->GotoMenu();
        Game().WaitForMenu();
        Tap("TabBar/Store");
        Frames(2);
    };
    const std::vector<int> first = Offers(1);
    const std::vector<int> second = Offers(2);
    // Three hours exceed the first rack's period, but the second is still locked, so the goods
    // stay.
    comeBackAfter(3);
    EXPECT_EQ(Offers(1), first);
    // Thirteen hours in all have opened the second rack, and now the first one restocks.
    comeBackAfter(10);
    EXPECT_NE(Offers(1), first);
    // The second rack keeps its goods, yet its countdown has begun again at nearly twelve hours.
    comeBackAfter(13);
    EXPECT_EQ(Offers(2), second);
    EXPECT_EQ(TextOf("Rack2/Content/Countdown/restore_count_txt").substr(0, 6), "11:59:");
}

TEST_F(StoreTest, StaysShutBeforeChapterFive) {
    SkipTutorials();
    Save().SetInt("CurrentUnlockChapter", 4);
    Boot();
    EXPECT_FALSE(Save().Has("StoreOpenTime"));
}

TEST_F(StoreTest, PriceGoodsAndTheEmptyPlaceAreInOneCommitOrInNone) {
    // The 9999 is expected to drop out: once 101 is bought, the list holds 102 alone.
    Save().SetString("StoreGroupSubRewardItem1", R"({"target":[9999,101,102]})");
    Save().SetInt("Gold", 1000);
    OpenStore();
    TapCard("Offer101");
    Tap("Close");
    TapCard("Offer102");
    Tap("OkButton");
    Frames(2);
    EXPECT_EQ(Save().GetInt("Gold"), 1000) << "one was not confirmed, the other cannot be paid";

    TapCard("Offer101");
    Seconds(0.5);
    // Pressed and released by hand, so that the frames right after the release can be checked one
    // by one.
    Game().Press(Game().Find("OkButton")->Area.Center());
    Frames(1);
    Game().Release();
    for (int frame = 0; frame < 5; ++frame) {
        // The file itself is read in each frame. Gold at 0 means paid, and then the parts and the
        // shortened list must be in the same file; otherwise neither may be.
        const auto file = nlohmann::json::parse(Bake::ReadFile(SaveFile()));
        const bool paid = file["Gold"] == 0;
        EXPECT_EQ(file["MaterialAmount"],
                  paid ? GameEntry::Table<DRStore>().Get(kPartsForGold).RewardNum : 0);
        EXPECT_EQ(file["StoreGroupSubRewardItem1"] == R"({"target":[102]})", paid);
        Frames(1);
    }
    EXPECT_THAT(Offers(1), ElementsAre(102));
}

TEST_F(StoreTest, EveryOfferTakesItsCostAndGivesItsReward) {
    OpenStore();
    // All three racks are open after 72 hours, and each further 73 bring new goods to look
    // through.
    MoveClock(73 * kHour);
    std::set<int> unseen;
    for (const DRStore& offer : GameEntry::Table<DRStore>().All())
        unseen.insert(offer.Id);

    for (int day = 0; day < 40 && !unseen.empty(); ++day, MoveClock(73 * kHour)) {
        for (int rack = 1; rack <= 3; ++rack) {
            for (const int id : Offers(rack)) {
                if (unseen.erase(id) == 0)
                    continue;
                const DRStore& offer = GameEntry::Table<DRStore>().Get(id);
                const StoreGoods cost = StoreGoods::CostOf(offer);
                const StoreGoods reward = StoreGoods::RewardOf(offer);
                // Leaves exactly one more than the price: with a price of 300 and 120 owned it
                // adds 181, and the purchase leaves 1. The amount is negative if more is owned.
                cost.Add(cost.Count + 1 - cost.Owned());
                const int before = reward.Owned();
                TapCard("Offer" + std::to_string(id));
                Tap("OkButton");
                EXPECT_EQ(cost.Owned(), 1) << id;
                EXPECT_EQ(reward.Owned(), before + offer.RewardNum) << id;
            }
        }
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
}

TEST_F(StoreTest, SellsWholeStacksOfMainEquipmentBelowTheTopRarity) {
    Save().SetString("FragmentData",
                     R"({"target":[{"Id":2003,"Amount":7},{"Id":3008,"Amount":4},{"Id":4001,"Amount":4}]})");
    OpenStore();
    EXPECT_EQ(Scene::Require("SellRack").Require("Cards").ChildCount(), 1);
    TapCard("Sale2003");
    Seconds(0.3);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"出售", "获得"}));
    Tap("OkButton");
    Frames(1);
    // Rules out a price of zero, with which the next check would pass without any payment.
    EXPECT_GT(Save().GetInt("Gold"), 3000);
    EXPECT_EQ(Save().GetInt("Gold"), 3000 + 7 * InventoryManager::RowOf(2003).SellPrice);
    // The sold stack keeps its entry with an amount of zero; only its card goes.
    EXPECT_THAT(Save().GetString("FragmentData"), testing::HasSubstr(R"({"Id":2003,"Amount":0})"));
    EXPECT_EQ(Scene::Find("Sale2003"), nullptr);
}

} // namespace
} // namespace Kavren
