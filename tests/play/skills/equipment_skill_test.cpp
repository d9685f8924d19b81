// The skills of worn items, put on through the inventory.
#include "battle/skills/skill_factory.h"
#include "menu/inventory/inventory_manager.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "play/skills/skill_play_test.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"

namespace Kavren {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;

// Boots past the tutorials and dresses the hero before a battle begins. The order matters: Wear
// fires the inventory's events first, and Enter then starts a fight with those skills. The
// expected numbers below start from 400 HP and an attack of 100.
class EquipmentSkillTest : public SkillPlayTest {
protected:
    static constexpr int kHelmet = 1001;

    void SetUp() override {
        SkipTutorials();
        // Opens the endless game.
        Save().SetInt("CurrentUnlockChapter", 10);
        Boot();
    }

    void Wear(int row, std::vector<EquipmentSkillData> skills) {
        const InventoryManager::Item item =
            InventoryManager::GetNewInventoryData(InventoryManager::RowOf(row));
        item->EquipSkillData = std::move(skills);
        // Read before the event that announces the item, so it is the number of items held until
        // then.
        const int listId = static_cast<int>(InventoryManager::m_InventoryItemDic.size());
        GameEntry::Event().Fire(OnCreateNewInventoryEvent{item});
        GameEntry::Event().Fire(OnEquipmentSwitchEvent{item, listId});
        Frames(1);
    }
    /// A helmet, because it changes neither attack nor HP.
    void EnterWearing(std::initializer_list<std::pair<int, float>> rolled) {
        std::vector<EquipmentSkillData> skills;
        for (const auto& [id, value] : rolled)
            skills.push_back({id, value, ""});
        Wear(kHelmet, std::move(skills));
        Enter();
    }
    static std::int64_t& WeaponDamage(MonsterLogic& monster) { return monster.m_Weapon->_weaponData->Damage; }
};

TEST_F(EquipmentSkillTest, EveryRowHasItsClass) {
    int classes = 0;
    // A row whose class is missing yields null and adds nothing, so the count would fall to 32.
    for (const DREquipmentSkill& row : GameEntry::Table<DREquipmentSkill>().All())
        classes += SkillFactory::CreateEquipmentSkill({row.Id, row.MinValue, row.SkillType}) != nullptr;
    EXPECT_EQ(classes, 33);
}

TEST_F(EquipmentSkillTest, TheHelmetResistsAndAContinuedRunKeepsTheResistanceItWasSavedWith) {
    Wear(kHelmet, {});
    Enter();
    const std::int64_t worn = Save().GetInt("EquipmentDamageReduceValue");
    EXPECT_GE(worn, 10);
    EXPECT_EQ(Data().DamageResistance, worn);

    // Differs from the worn value, so a run that worked the resistance out anew on continuing
    // would lose the 212. With it, a blow of 45 costs 30 of the 400 HP.
    Data().DamageResistance = 212;
    LeaveAndContinue();
    EXPECT_EQ(Data().DamageResistance, 212);
    Suffer(45);
    EXPECT_EQ(Data().HpValue, 370);
}

TEST_F(EquipmentSkillTest, KillsGrowHpUpToTheRolledPercentage) {
    EnterWearing({{2101, 2.5f}});
    Dummy(3, 12);
    // Each kill adds 1% of 400, which is 4, until the rolled 2.5% caps the gain at 10. Current HP
    // rises with the maximum.
    for (const std::int64_t maxHp : {404, 408, 410, 410}) {
        Dummy().Kill();
        Frames(2);
        EXPECT_EQ(Data().maxHpValue, maxHp);
        EXPECT_EQ(Data().HpValue, maxHp);
    }
}

TEST_F(EquipmentSkillTest, KillGrowthRoundsHalvesToEvenAndTheBestItemsGrowerHidesAGainOfNothing) {
    EnterWearing({{2101, 10}, {8101, 10}});
    Dummy(3, 12);
    TakeFloated();
    // Each of the two growers adds 1% of the base: 1.5 and 2.5 both round to 2, 3.5 to 4 and 0.4
    // to 0.
    for (const auto& [baseHp, gain] : {std::pair{150, 2}, {250, 2}, {350, 4}, {40, 0}}) {
        SCOPED_TRACE(baseHp);
        Data().BaseHpValue = baseHp;
        const std::int64_t maxHp = Data().maxHpValue;
        Dummy().Kill();
        Frames(2);
        EXPECT_EQ(Data().maxHpValue, maxHp + 2 * gain);
        // The first grower shows a gain of nought; the second keeps quiet then.
        const std::string shown = std::to_string(gain);
        const std::vector<std::string> expected =
            gain == 0 ? std::vector<std::string>{"0"} : std::vector<std::string>{shown, shown};
        EXPECT_EQ(TakeFloatedTexts(), expected);
    }
}

TEST_F(EquipmentSkillTest, ACritStrikeRoundsHalvesToEven) {
    EnterWearing({{5201, 1.5f}, {6203, 2.5f}});
    Data().AttackValue = 101;
    MonsterLogic& dummy = Dummy();
    std::vector<std::int64_t> damages;
    for (const auto& [damage, times] : Tally(dummy, 300))
        damages.push_back(damage);
    // Neither, either or both strikes can land, which makes four sums, sorted by the map. 151.5
    // rounds up to 152 but 252.5 down to 252.
    ASSERT_EQ(damages.size(), 4u);
    // 151.5 and 252.5 in single precision.
    const std::int64_t base = damages[0];
    EXPECT_THAT(damages, ElementsAre(base, base + 152, base + 252, base + 152 + 252));
}

TEST_F(EquipmentSkillTest, AVolleyHealShowsWhatItGaveUpToTheMaximum) {
    EnterWearing({{4201, 5}});
    // The heal is 5% of 400, or 20, so 390 leaves room for 10 only.
    for (const auto& [hp, shown] : {std::pair{100, "+20"}, {380, "+20"}, {390, "+10"}}) {
        SCOPED_TRACE(hp);
        TakeFloated();
        Data().HpValue = hp;
        for (int volley = 0; volley < 100 && Data().HpValue == hp; ++volley) {
            Shots(5);
            Frames(1);
        }
        EXPECT_EQ(Data().HpValue, std::min(hp + 20, 400));
        EXPECT_THAT(TakeFloatedTexts(), ElementsAre(shown));
    }
}

TEST_F(EquipmentSkillTest, CriticalHitsGrowAttackUpToEachItemsOwnLimit) {
    EnterWearing({{2102, 3}, {8103, 5}});
    MonsterLogic& dummy = Dummy();
    Tally(dummy, 10);
    EXPECT_EQ(Data().AttackValue, 100);
    Learn(12);
    Tally(dummy, 50);
    // Each item stops at its own limit, 3 and 5, on top of 100.
    EXPECT_EQ(Data().AttackValue, 108);
}

TEST_F(EquipmentSkillTest, EveryFifthVolleyMayHeal) {
    EnterWearing({{4201, 5}});
    int heals = 0;
    for (int i = 0; i < 400; ++i) {
        // The HP is set back each round. Four volleys must never heal and the fifth may, which
        // shows that the game's own count stays in step with the loop.
        Data().HpValue = 100;
        Shots(4);
        Frames(1);
        ASSERT_EQ(Data().HpValue, 100);
        Shots(1);
        Frames(1);
        heals += Data().HpValue == 120;
    }
    EXPECT_NEAR(heals, 124, 25);
}

TEST_F(EquipmentSkillTest, TwinCritStrikesBothRollWithTheFirstValueAndAnUnknownSkillIsSkipped) {
    EnterWearing({{5201, 2}, {9999, 1}, {5201, 3}});
    const std::map<std::int64_t, int> tally = Tally(Dummy(), 1000);
    // Each strike adds 200, twice the attack. Had the second used its own 3, sums of 400 and 600
    // would appear.
    ASSERT_THAT(tally, ElementsAre(Pair(100, _), Pair(300, _), Pair(500, _)));
    // A chance of 41% for each strike gives 0.41 * 0.41, about 168 in 1000, for both.
    EXPECT_NEAR(tally.at(500), 168, 40);
}

TEST_F(EquipmentSkillTest, BurnsOfDifferentItemsRunSideBySideButDoNotStack) {
    EnterWearing({{3201, 17.6f}, {6202, 30}});
    MonsterLogic& dummy = Dummy();
    Tally(dummy, 3);
    Seconds(10);
    // Three hits in a row still give one burn per item, with four ticks of 18 and 30: 300 + 192.
    // The 17.6 rounds to 18.
    EXPECT_EQ(Lost(dummy), 300 + 4 * (18 + 30));
    Hit(dummy);
    Seconds(1);
    EXPECT_EQ(Lost(dummy), 400 + 5 * (18 + 30));
}

TEST_F(EquipmentSkillTest, WeakenCutsFromTheThirdHitUpToItsLimitAndAgainAfterItEnds) {
    EnterWearing({{8104, 5}});
    MonsterLogic& dummy = Dummy();
    MonsterLogic& other = Dummy(3, 12);
    WeaponDamage(dummy) = WeaponDamage(other) = 100;
    Hit(other);
    const auto hits = [&](int count) {
        std::vector<std::int64_t> damages;
        for (int i = 0; i < count; ++i) {
            Hit(dummy);
            damages.push_back(WeaponDamage(dummy));
        }
        return damages;
    };
    // The third hit is the first to cut, by 2, and the fourth cuts again; the fifth would reach
    // 94, but the limit of 5 holds it at 95.
    EXPECT_THAT(hits(6), ElementsAre(100, 100, 98, 96, 95, 95));
    EXPECT_EQ(WeaponDamage(other), 100);
    Seconds(5);
    // The damage taken off is not given back, but the count of hits and the limit start over.
    EXPECT_THAT(hits(3), ElementsAre(95, 95, 93));
}

TEST_F(EquipmentSkillTest, TheBuffsOfADeadMonsterEndWithIt) {
    EnterWearing({{8104, 5}, {3201, 10}});
    Dummy(3, 12);
    // Counted before the monster exists, so its own subscriptions as well as those of its buffs
    // must be gone at the end.
    const int subscriptions = GameEntry::Event().SubscriptionCount();
    MonsterLogic& first = Dummy();
    Hit(first);
    first.Kill();
    Frames(3);
    EXPECT_EQ(GameEntry::Event().SubscriptionCount(), subscriptions);

    MonsterLogic& reused = Dummy();
    ASSERT_EQ(&reused, &first);
    Seconds(5);
    EXPECT_EQ(Lost(reused), 0);
}

TEST_F(EquipmentSkillTest, LowHpGrantsDodge) {
    EnterWearing({{6104, 25.9f}});
    // 30% of 400 is 120, where the dodge begins; 25.9 is cut to 25, and the dodge goes when the HP
    // rises again.
    for (const auto& [hp, dodge] : {std::pair{121, 0}, {120, 25}, {300, 0}}) {
        Data().HpValue = hp;
        Frames(1);
        EXPECT_EQ(Data().DodgeRate, dodge) << hp;
    }
}

TEST_F(EquipmentSkillTest, LifestealHealsMoreAtAFifthOfTheHp) {
    EnterWearing({{6101, 12}});
    MonsterLogic& dummy = Dummy();
    Learn(4);
    // 80 is a fifth of 400, and there the 12 of the item comes on top of the 30.
    for (const auto& [hp, heal] : {std::pair{81, 30}, {80, 42}}) {
        Data().HpValue = hp;
        for (int i = 0; i < 300 && Data().HpValue == hp; ++i)
            Hit(dummy);
        EXPECT_EQ(Data().HpValue, hp + heal);
    }
}

TEST_F(EquipmentSkillTest, TheLastStandWorksOnce) {
    EnterWearing({{8102, 1}});
    // In the first round both blows together leave 1 HP; once the three seconds have run out, the
    // next blow kills.
    for (const std::int64_t hp : {1, 0}) {
        Suffer(1000);
        Suffer(1000);
        EXPECT_EQ(Data().HpValue, hp);
        Frames(3 * kTicksPerSecond + 2);
    }
}

TEST_F(EquipmentSkillTest, NothingRaisesAHeroThatDiedInTheSameFrame) {
    EnterWearing({{2101, 5}, {6101, 12}});
    Suffer(1000);
    GameEntry::Event().Fire(OnKillActorEvent{});
    GameEntry::Event().Fire(OnExtraSuckEvent{100});
    Frames(1);
    EXPECT_EQ(Data().HpValue, 0);
}

TEST_F(EquipmentSkillTest, TheSeventhVolleyChargesABlowThatLandsOnceAtOneHitInNine) {
    EnterWearing({{2201, 2.5f}});
    MonsterLogic& dummy = Dummy();
    Shots(6);
    Frames(1);
    EXPECT_THAT(Tally(dummy, 100), ElementsAre(Pair(100, 100)));

    // Until the charged blow lands, each hit has its chance; then the charge is spent.
    int hits = 0;
    for (int charge = 0; charge < 100; ++charge) {
        // Six volleys are already fired, so the first charge needs one more and later ones all
        // seven.
        Shots(charge == 0 ? 1 : 7);
        Frames(1);
        ASSERT_EQ(Hero().EquipmentSkillActionList.size(), 1u);
        while (Hit(dummy) == 100)
            ASSERT_LT(++hits, 3000);
        ++hits;
        Frames(1);
        ASSERT_TRUE(Hero().EquipmentSkillActionList.empty());
    }
    EXPECT_THAT(TakeFloatedTexts(), Contains("-250"));
    // A chance of 11% for each hit means 100 / 11, about 9.1, hits for a blow.
    EXPECT_NEAR(hits / 100.0, 100 / 11.0, 2.5);
    EXPECT_THAT(Tally(dummy, 100), ElementsAre(Pair(100, 100)));

    // Charges that have not landed add up, and each blow spends one.
    for (int charge = 0; charge < 2; ++charge) {
        Shots(7);
        Frames(1);
    }
    ASSERT_EQ(Hero().EquipmentSkillActionList.size(), 2u);
    std::int64_t cost = 100;
    while ((cost = Hit(dummy)) == 100)
        ASSERT_LT(++hits, 3000);
    // Two charges can land with one hit: a cost of 350 means one, 600 means both.
    const auto landed = static_cast<std::size_t>((cost - 100) / 250);
    EXPECT_EQ(Hero().EquipmentSkillActionList.size(), 2 - landed);
}

TEST_F(EquipmentSkillTest, AnAccessoryMultipliesItsSkillByAWholeNumber) {
    constexpr int kRing = 4001;
    // Cancels the scaling by Qfix of the ring's row, so the values come out as 30 and 60 whatever
    // the table holds.
    const float perPercent = 100.f / static_cast<float>(InventoryManager::RowOf(kRing).Qfix);
    Wear(kRing, {{101, 30 * perPercent, "1"}, {102, 60 * perPercent, "2"}});
    Enter();
    for (const auto& [skill, times] : {std::pair{1, 1}, {2, 2}}) {
        const std::int64_t before = Data().AttackValue;
        Learn(skill);
        EXPECT_EQ(Data().AttackValue - before,
                  times * RoundHalfEven(GameEntry::Table<DRSkill>().Get(skill).ValueBase));
    }
}

TEST_F(EquipmentSkillTest, NoneActsInTheEndlessGame) {
    std::vector<EquipmentSkillData> all;
    for (const int id : {2101, 2102, 2201, 3201, 4201, 5201, 6101, 6104, 8102, 8104})
        all.push_back({id, 10, ""});
    Wear(kHelmet, all);
    StartEndless();
    EXPECT_TRUE(Hero().m_PlayerSkillController.EquipmentSkills.empty());
    EXPECT_TRUE(Hero().EquipmentSkillActionList.empty());
    EXPECT_FALSE(Data().bExtraEssential);
    // The same helmet gives at least 10 in an ordinary run.
    EXPECT_EQ(Data().DamageResistance, 0);
}

} // namespace
} // namespace Kavren
