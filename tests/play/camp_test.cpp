/*
 * Checks which helmet Camp puts on before a chapter. Each case boots the game with its own helmets
 * and fragments, runs Prepare once and compares the item and level of the helmet then worn. The
 * cases go down the ranking: the shown value decides first, rarity breaks a tie, and the level
 * breaks the next one.
 */
#include "drive/bot/camp.h"
#include "play/fixture/inventory_play_test.h"

namespace Kavren {
namespace {

struct HelmetCase {
    std::string Name;
    std::vector<InventoryItemData> Owned;
    std::vector<FragmentData> Fragments;
    /// Of what it wears afterwards.
    int ItemId;
    int Level;
};

// googletest finds this through the argument's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const HelmetCase& helmets, std::ostream* out) {
    *out << helmets.Name;
}

/// The values that the helmets show: 10 for the 1001 below, 14, 19 and 31 for the 1002s at levels 1, 5 and
/// 10, 19 for either 1003, 24 for the 1004.
class CampHelmetTest : public InventoryPlayTest, public testing::WithParamInterface<HelmetCase> {};

TEST_P(CampHelmetTest, WearsTheHelmetThatShowsTheMostThenTheRarerThenTheMoreUpgraded) {
    // Equipment is open, but not yet the boxes, whose fragments would add helmets.
    Save().SetInt("CurrentUnlockChapter", 2);
    // Helmets and fragments go in before Boot, because Prepare works on the inventory the booted
    // game holds.
    Own(GetParam().Owned);
    OwnFragments(GetParam().Fragments);
    Boot();
    Camp(Game()).Prepare();

    const InventoryItemData* worn = InventoryManager::GetWornInventoryItemData(EquipmentType::Helmet);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->ItemId, GetParam().ItemId);
    EXPECT_EQ(worn->Level, GetParam().Level);
    EXPECT_TRUE(IsTappable("StartButton"));
}

// The empty first argument leaves the suite without a prefix. The lambda makes Name the end of the
// test's name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , CampHelmetTest,
    testing::Values(
        HelmetCase{"AHigherValueOverARarerOne",
                   {{.ItemId = 1004, .Level = 1, .BaseValue = 24, .IsOn = true},
                    {.ItemId = 1002, .Level = 10, .BaseValue = 14}},
                   {},
                   1002,
                   10},
        HelmetCase{"TheRarerOfEqualValues",
                   {{.ItemId = 1002, .Level = 5, .BaseValue = 14, .IsOn = true},
                    {.ItemId = 1003, .Level = 2, .BaseValue = 18}},
                   {},
                   1003,
                   2},
        HelmetCase{"TheMoreUpgradedOfEqualValueAndRarity",
                   {{.ItemId = 1003, .Level = 1, .BaseValue = 19, .IsOn = true},
                    {.ItemId = 1003, .Level = 2, .BaseValue = 18}},
                   {},
                   1003,
                   2},
        HelmetCase{"OneComposedFromFragments",
                   {{.ItemId = 1002, .Level = 1, .BaseValue = 14, .IsOn = true}},
                   {{1004, 15}},
                   1004,
                   1},
        HelmetCase{"OneAlthoughNoneIsWorn", {{.ItemId = 1001, .Level = 1, .BaseValue = 10}}, {}, 1001, 1}),
    [](const testing::TestParamInfo<HelmetCase>& info) { return info.param.Name; });

} // namespace
} // namespace Kavren
