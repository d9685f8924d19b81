/*
 * Plays the bag as a player does: fragments are composed into items, which are worn, upgraded and
 * taken off. Tests put goods into the save, boot, then tap. Labels and toasts tell what the screen
 * said, InventoryManager and ReadCommitted what was kept, and the hero of the next run what came
 * of it. The last two tests call the inventory's rules directly, without taps.
 */
#include "battle/hero/player_logic.h"
#include "platform/scene/scene.h"
#include "play/fixture/inventory_play_test.h"
#include "shell/game_entry.h"

#include <set>

namespace Kavren {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class InventoryTest : public InventoryPlayTest {
protected:
    void BootToBag() {
        Boot();
        Tap("Equipment");
    }
    // The index is the place in the list, which follows the order given to Own or the order of
    // composing.
    static const InventoryItemData& Item(int index) {
        return *InventoryManager::m_InventoryItemDic.at(index).second;
    }
    static std::string PreviewModel() {
        return Scene::Require("playerModel").Require("Model").Child(0).Name();
    }

    // A worn item leaves the bag, so a second call takes the next one.
    void WearFirstInBag() {
        Tap("EquipmentBag/Content/EquipmentSlotItem");
        Tap("PutOnButton");
    }
};

TEST_F(InventoryTest, ANewPlayerCanComposeAHelmetAndNoMore) {
    BootToBag();
    EXPECT_EQ(TextOf("Attack/Value"), "Base ATK :100");
    EXPECT_EQ(TextOf("Hp/Value"), "Base HP :400");
    EXPECT_EQ(TextOf("FragmentSlotItem/Bar/Label"), "10/10");
    EXPECT_TRUE(Scene::Require("FragmentSlotItem").Require("RedDot").ActiveSelf());

    Tap("FragmentSlotItem");
    Tap("ComposeButton");
    EXPECT_EQ(TextOf("Level"), "Lv: 1/10");
    EXPECT_EQ(Item(0).ItemId, 1003);
    EXPECT_FALSE(IsTappable("FragmentSlotItem"));
    Tap("Close");
    EXPECT_EQ(TextOf("FragmentSlotItem/Bar/Label"), "0/10");
    EXPECT_FALSE(Scene::Require("FragmentSlotItem").Require("RedDot").ActiveSelf());

    Tap("FragmentSlotItem");
    Tap("ComposeButton");
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre("Not Enough Bits"));
    EXPECT_EQ(InventoryManager::m_InventoryItemDic.size(), 1u);
}

TEST_F(InventoryTest, WhatIsComposedWornUpgradedAndTrainedMakesTheNextRunsHero) {
    // Composing takes 10 pieces, so 9 of the 3004 are left towards its upgrade.
    OwnFragments({{3004, 19}, {2006, 20}});
    Save().SetInt("TeachPoint", 2);
    BootToBag();

    Tap("FragmentSlotItem");
    Tap("ComposeButton");
    Tap("PutOnButton");
    Tap("EquipmentButton");
    Tap("FragmentButton");
    Tap("FragmentSlotItem");
    Tap("ComposeButton");
    Tap("PutOnButton");
    Tap("Weapon/EquipmentSlotItem");
    Tap("UpgradeButton");
    Tap("Close");
    EXPECT_EQ(Save().GetInt("Gold"), 3000 - 336);
    Tap("Technology");
    Tap("UnlockButton");
    Tap("Equipment");
    // Without a gain here the sums below would hold even if training never reached the hero.
    ASSERT_GT(Save().GetInt("TrainAtkValue"), 0);

    // The item composed first gives health, the second attack. One upgrade adds a tenth of the
    // base value, cut to a whole number: a weapon of 57 would give 57 + 5.
    const int hp = 400 + Save().GetInt("TrainHpValue") + Item(0).BaseValue;
    const int attack = 100 + Save().GetInt("TrainAtkValue") + Item(1).BaseValue + Item(1).BaseValue / 10;
    EXPECT_EQ(TextOf("Attack/Value"), "Base ATK :" + std::to_string(attack));
    EXPECT_THAT(PreviewModel(), HasSubstr("Skin2Gun3"));

    Tap("Battle");
    StartChapter();
    const PlayerData& hero = *Hero().m_PlayerData;
    EXPECT_EQ(hero.AttackValue, attack);
    EXPECT_EQ(hero.maxHpValue, hp);
    EXPECT_EQ(hero.WeaponId, 10002);
    EXPECT_EQ(hero.SkinID, 2);
    ASSERT_EQ(hero.EquipSkills.size(), 3u);
    EXPECT_EQ(hero.EquipSkills.back().SkillId, 4201);
}

TEST_F(InventoryTest, AnotherWeaponSendsTheWornOneBackToTheBag) {
    Own({{.ItemId = 3002, .BaseValue = 20, .IsOn = true}, {.ItemId = 3006, .BaseValue = 1134}});
    BootToBag();
    WearFirstInBag();
    EXPECT_FALSE(Item(0).IsOn);
    // 100 of the hero + 1134 of the weapon = 1234, which the label shortens.
    EXPECT_EQ(TextOf("Attack/Value"), "Base ATK :1.23k");

    Tap("Weapon/EquipmentSlotItem");
    Tap("PutOffButton");
    EXPECT_EQ(Save().GetInt("EquipmentAtkValue"), 0);
    EXPECT_THAT(PreviewModel(), HasSubstr("Skin0Gun1"));
    EXPECT_EQ(Scene::Require("EquipmentBag").Require("Content").ChildCount(), 2);
}

TEST_F(InventoryTest, TwoAccessoriesFitAndOfOneKindOnlyTheLaterCounts) {
    Own({{.ItemId = 5001, .BaseValue = 11, .EquipSkillData = {{103, 100, "3"}}},
         {.ItemId = 5006, .BaseValue = 36, .EquipSkillData = {{217, 200, "17"}}},
         {.ItemId = 4001, .BaseValue = 12}});
    BootToBag();
    for (int i = 0; i < 3; ++i)
        WearFirstInBag();
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre("Take Off First"));
    // Adding both would give 11 + 36 = 47. The skill of the earlier one is out as well, hence the
    // 0 for skill 3.
    EXPECT_EQ(Save().GetInt("EquipmentEnhanceHpValue"), 36);
    EXPECT_EQ(InventoryManager::GetEquipmentSkillEnhanceValue(17), 200);
    EXPECT_EQ(InventoryManager::GetEquipmentSkillEnhanceValue(3), 0);

    // The second moves to the first slot while the slot order still names it for the second.
    for (const char* slot : {"Accessory1/EquipmentSlotItem", "Accessory2/EquipmentSlotItem"}) {
        Tap(slot);
        Tap("PutOffButton");
    }
    GameEntry::Event().Fire(OnEquipmentSwitchEvent{.ListId = 1});
    Frames(1);
    WearFirstInBag();
    InventoryManager::Load();
    // Both sides are looked up after Load, so the pointers are compared within one and the same
    // list.
    EXPECT_EQ(InventoryManager::GetItemInSlot(3), &Item(1));
    EXPECT_EQ(InventoryManager::GetItemInSlot(4), &Item(2));
}

TEST_F(InventoryTest, AnUpgradeNamesWhatIsShortAndEndsAtTheTopLevel) {
    Own({{.ItemId = 3001, .Level = 9, .BaseValue = 20}, {.ItemId = 4001, .BaseValue = 12}});
    OwnFragments({{3001, 22}});
    // The upgrade from level 9 costs 23 pieces and 155 gold. 22 pieces fail the first tap, 154
    // gold the second, and the third spends everything.
    Save().SetInt("Gold", 154);
    Save().SetInt("MaterialAmount", 300);
    BootToBag();
    Tap("EquipmentSlotItem");
    Tap("UpgradeButton");
    InventoryManager::GetFragmentData(3001)->Amount = 23;
    Tap("UpgradeButton");
    Save().SetInt("Gold", 155);
    Tap("UpgradeButton");
    EXPECT_EQ(Save().GetInt("Gold"), 0);
    EXPECT_EQ(InventoryManager::GetFragmentData(3001)->Amount, 0);
    EXPECT_FALSE(IsVisible("UpgradeButton"));
    EXPECT_EQ(TextOf("Stat"), "Attack : 49");
    // Wearing the weapon takes it out of the bag, so the first item there is now the 4001.
    Tap("PutOnButton");

    const Node& dot = Scene::Require("EquipmentBag").Require("Content/EquipmentSlotItem/RedDot");
    EXPECT_TRUE(dot.ActiveSelf());
    Tap("EquipmentBag/Content/EquipmentSlotItem");
    Tap("UpgradeButton");
    // The tap before this one spent all 300 parts, though the gold was at 0. The next level asks
    // for 400, so the dot is out and this tap is refused.
    Tap("UpgradeButton");
    EXPECT_THAT(Texts(), Contains("0/400"));
    EXPECT_FALSE(dot.ActiveSelf());
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre("Not Enough Bit", "Not Enough Gold", "Not Enough Parts"));
}

TEST_F(InventoryTest, PriceAndGoodsReachTheDiskTogether) {
    OwnFragments({{3002, 15}});
    BootToBag();
    Tap("FragmentSlotItem");
    // Each state found on the disk must be one of two: 15 pieces and no item, or 5 pieces and the
    // item. Anything else would be an item for nothing or a price without goods.
    TapAndWatchTheDisk("ComposeButton", 10,
                       [](const Committed& save) { EXPECT_EQ(save.Fragments, save.Owned.empty() ? 15 : 5); });
    TapAndWatchTheDisk("UpgradeButton", 10, [](const Committed& save) {
        const bool upgraded = save.Owned.at(0).second.Level == 2;
        EXPECT_EQ(save.Fragments, upgraded ? 0 : 5);
        EXPECT_EQ(save["Gold"], upgraded ? 3000 - 168 : 3000);
    });
    // The checks above also accept a disk on which nothing changed; this one demands that the
    // upgrade arrived.
    EXPECT_EQ(ReadCommitted().Owned.at(0).second.Level, 2);
}

TEST_F(InventoryTest, TheLastKeyIsUsedAndThenComposingIsRefusedUnpaid) {
    // Parentheses make 1999 copies, one below the limit of 2000. The first round takes key 1999;
    // the second is refused and keeps its 10 pieces.
    Own(std::vector<InventoryItemData>(1999, {.ItemId = 3001}));
    OwnFragments({{3002, 20}});
    BootToBag();
    Tap("FragmentButton");
    for (int i = 0; i < 2; ++i) {
        Tap("FragmentSlotItem");
        Tap("ComposeButton");
        Tap("Close");
    }
    const Committed save = ReadCommitted();
    EXPECT_EQ(save.Owned.size(), 2000u);
    EXPECT_EQ(save.Owned.back().first, 1999);
    EXPECT_EQ(save.Fragments, 10);
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre("Your Bag Is Full"));
}

TEST_F(InventoryTest, ASaveWithLostRowsAndAbsurdNumbersIsMendedAndPlayable) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    // The 9999 is dropped, which leaves three items. Levels are brought into range, so -5 becomes
    // 1 and the huge one 10. Of the two weapons marked as worn the later stays on.
    Own({{.ItemId = 9999, .IsOn = true},
         {.ItemId = 3001, .Level = -5, .BaseValue = 7, .IsOn = true},
         {.ItemId = 3002,
          .Level = kHuge,
          .BaseValue = kHuge,
          .IsOn = true,
          .EquipSkillData = {{77, 1}, {2102, 1e30f}}},
         {.ItemId = 4001, .IsOn = true, .EquipSkillData = {{101, -4, "junk"}, {2101, 3}}}});
    OwnFragments({{9999, 5}, {3001, -3}, {3001, 8}, {3002, kHuge}});
    Save().SetString("CharacterEquipSlotOrder", R"({"target":[1]})");
    BootToBag();

    EXPECT_EQ(InventoryManager::m_InventoryItemDic.size(), 3u);
    EXPECT_EQ(InventoryManager::m_FragmentDataList.size(), 45u);
    // Of two stacks with one id the first counts: its -3 is raised to 0 and the 8 is not added.
    EXPECT_EQ(InventoryManager::GetFragmentData(3001)->Amount, 0);
    EXPECT_EQ(Item(0).Level, 1);
    EXPECT_FALSE(Item(0).IsOn || Item(2).IsOn);
    Tap("Weapon/EquipmentSlotItem");
    EXPECT_THAT(Texts(), Contains("Lv: 10/10"));
    Tap("Close");
    WearFirstInBag();
    WearFirstInBag();
    EXPECT_TRUE(Item(2).IsOn);
    Tap("Battle");
    StartChapter();
    // 100 of the hero plus 7 of the 3001 at level 1.
    EXPECT_EQ(Hero().m_PlayerData->AttackValue, 107);
}

TEST_F(InventoryTest, RollsStayInTheirRangesAndAccessoryBonusesAreTrue) {
    Boot();
    DREquipment row{.Id = 1, .MinValue = 10, .MaxValue = 12, .Flag = 2, .EquipmentSkillId = "2101 2102 3101"};
    std::set<int> values;
    for (int i = 0; i < 100; ++i) {
        const auto item = InventoryManager::GetNewInventoryData(row);
        values.insert(item->BaseValue);
        EXPECT_NE(item->EquipSkillData.at(0).SkillId, item->EquipSkillData.at(1).SkillId);
    }
    EXPECT_THAT(values, ElementsAre(10, 11, 12));

    // A skill's multiplier is a whole number, so any other percentage would be shown but not given.
    for (const DREquipment& accessory : GameEntry::Table<DREquipment>().All()) {
        // The accessory check stands in the loop condition, so other rows make no rolls at all.
        for (int i = 0; InventoryManager::IsAccessory(accessory) && i < 20; ++i) {
            const auto item = InventoryManager::GetNewInventoryData(accessory);
            for (const EquipmentSkillData& bonus : item->EquipSkillData)
                EXPECT_THAT(bonus.BaseValue, testing::AnyOf(100, 200)) << accessory.Id;
            EXPECT_EQ(accessory.Qfix, 100);
        }
    }
}

TEST(EquipmentRules, PricesAndGainsFollowTheirCurves) {
    const auto at = [](int level) { return InventoryItemData{.Level = level, .BaseValue = 20}; };
    DREquipment row{.UpgradePct = 0.1f, .FactionCost = 4, .FactionCostValue = 2, .UpgradeCost = 100};
    // The expected prices fit 100 * 1.2^level at levels 1 and 8 and 100 * 1.05^level at 9 and 10,
    // cut to whole numbers: 429.98 gives 429, 155.13 gives 155. The price thus falls once on the
    // way up.
    for (const auto& [level, gold] : {std::pair(1, 120), {8, 429}, {9, 155}, {10, 162}})
        EXPECT_EQ(InventoryManager::GetCurrentCost(row, at(level)), gold);
    for (const auto& [list, level, pieces] :
         {std::tuple("linear", 3, 8), {"s 1", 16, 48}, {"s 2", 29, 272}}) {
        row.FactionCostFuncType = list;
        EXPECT_EQ(InventoryManager::GetCurrentFactionCost(row, at(level)), pieces);
    }
    // Level 5 has four upgrades behind it, the first worth 20 * 0.1 = 2. Adding 1 each time gives
    // 2 + 3 + 4 + 5, so 34; multiplying by 1.5 and cutting gives 2 + 3 + 4 + 6, so 35. An empty
    // growth type leaves the base value as it is.
    for (const auto& [growth, step, total] : {std::tuple("add", 1.f, 34), {"mul", 1.5f, 35}, {"", 1.f, 20}}) {
        row.UpgradeExtraFuncType = growth;
        row.UpgradeExtraValue = step;
        EXPECT_EQ(InventoryManager::CalculateTotalValue(row, at(5)), total);
    }
}

} // namespace
} // namespace Kavren
