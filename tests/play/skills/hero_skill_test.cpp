// The skills that act on the hero and its gun.
#include "battle/skills/skill_manager_base.h"
#include "levels/game/game_base.h"
#include "play/skills/skill_play_test.h"
#include "shell/profile/serialize_tools.h"
#include "shell/tables/battle_rows.h"

namespace Kavren {
namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;
using testing::Pair;

// Both ends are excluded: Between(155, 230) accepts 156 to 229.
auto Between(int least, int most) {
    return AllOf(Gt(least), Lt(most));
}

class HeroSkillTest : public SkillPlayTest {
protected:
    void SetUp() override { Enter(); }

    /// What the skill adds for taking it, or for each upgrade; with 100 attack, also an amount.
    static std::int64_t Value(int skill) { return RoundHalfEven(Row(skill).ValueBase); }
    static std::int64_t Upgrade(int skill) {
        return RoundHalfEven(Row(skill).ValueBase * Row(skill).ValueUpGradeBase / 100);
    }
    static const DRSkill& Row(int skill) { return GameEntry::Table<DRSkill>().Get(skill); }

    // An older shoot event would end the wait at once, so the log is cleared first. The count
    // takes in every bullet entity present, and the closing 2.2 seconds keep this shot's bullets
    // out of the next call's count.
    int BulletsOfNextShot() {
        ClearLog();
        OpenFire();
        WaitFor([&] { return std::ranges::count(Logged(LogKind::Event), "UpdateShootTimeEvent") > 0; });
        OpenFire(false);
        Seconds(0.12);
        const int bullets = CountEntities("BulletLogic");
        Seconds(2.2);
        return bullets;
    }
};

TEST_F(HeroSkillTest, StatBonusesAddUpWithoutCompounding) {
    Suffer(150);
    Learn(1);
    Learn(1, true);
    Learn(2, true);
    Learn(3);
    Learn(3, true);
    // Skill 3 adds percents of the original 400 HP, hence the factor 4. A doubled choice counts
    // its own step twice: skill 1 gives Value and then 2 * Upgrade, while skill 2, doubled at
    // once, gives 2 * Value.
    const std::int64_t hp = 4 * (Value(3) + 2 * Upgrade(3));
    EXPECT_EQ(Data().maxHpValue, 400 + hp);
    EXPECT_EQ(Data().HpValue, 250 + hp);
    EXPECT_EQ(Hit(Dummy()), 100 + Value(1) + 2 * Upgrade(1) + 2 * Value(2));
}

TEST_F(HeroSkillTest, TradeOffsCutTheMaximumAndOneOfThemDodges) {
    Learn(23);
    EXPECT_EQ(Data().HpValue, 280);
    Suffer(180);
    Learn(19);
    // Each cut takes 30 percent of the maximum at that moment: 400 to 280, then 280 to 196.
    // Current HP is pulled down only when it exceeds the new maximum, so the 100 left after the
    // blow stay.
    EXPECT_EQ(Data().maxHpValue, 196);
    EXPECT_EQ(Data().HpValue, 100);
    EXPECT_EQ(Data().AttackValue, 200);

    TakeFloated();
    for (int i = 0; i < 500; ++i)
        Suffer(0);
    EXPECT_THAT(std::ranges::count(TakeFloatedTexts(), "Miss"), Between(155, 230));
}

TEST_F(HeroSkillTest, GunSkillsAddBulletsOnce) {
    MonsterLogic& dummy = Dummy(0, 10);
    EXPECT_EQ(BulletsOfNextShot(), 1);
    Learn(7);
    Learn(7);
    EXPECT_EQ(BulletsOfNextShot(), 4);
    Learn(11);
    Learn(11);
    EXPECT_EQ(BulletsOfNextShot(), 7);
    EXPECT_EQ(Hit(dummy), 70);
}

TEST_F(HeroSkillTest, BankShotTurnsABulletBackAtTheWall) {
    Dummy(0, 10);
    Learn(7);
    Learn(15);
    OpenFire();
    // Only the shots to the sides fly across the room, and only one that has bounced flies inward.
    WaitFor([] {
        return std::ranges::any_of(GameEntry::Entity().All(), [](const EntityLogic* entity) {
            const Node& node = entity->GetNode();
            // The product is negative when a bullet heads for the middle line: x = 3 with a
            // forward x of -0.8 gives -2.4 and counts, while 3 with 0.8 is still on its way out.
            return entity->ClassName() == "BulletLogic" && node.Position().x * node.Forward().x < -2;
        });
    });
}

TEST_F(HeroSkillTest, DoubleTapRepeatsTheShotAfterTheEighth) {
    Dummy(0, 10);
    Learn(29);
    // Seven reported shots bring the counter up without bullets in the air, so the measured ones
    // are the eighth, ninth and tenth, of which the ninth is doubled.
    Shots(7);
    EXPECT_EQ(BulletsOfNextShot(), 1);
    EXPECT_EQ(BulletsOfNextShot(), 2);
    EXPECT_EQ(BulletsOfNextShot(), 1);
}

TEST_F(HeroSkillTest, TheShieldTakesDamageFirstAndIsRefilledAtTheDoor) {
    Learn(17);
    Suffer(4 * Value(17) + 30);
    EXPECT_EQ(Data().HpValue, 370);
    // The card is read before the second learning, since it promises the shield which that choice
    // leads to.
    const std::vector<std::string> card = Skills().CalcSkillValue(Data(), 17);
    Learn(17);
    EXPECT_EQ(Data().ShieldHpValue, 0);
    PlayUntil([&] { return Data().ShieldHpValue > 0; });
    EXPECT_EQ(Data().ShieldHpValue, 4 * (Value(17) + Upgrade(17)));
    EXPECT_THAT(card, ElementsAre(std::to_string(Data().ShieldHpValue)));
}

TEST_F(HeroSkillTest, TheHalfRevivalIsUsedBeforeTheFullOne) {
    Learn(31);
    Learn(30);
    for (const std::int64_t hp : {200, 400, 0}) {
        Suffer(1000);
        EXPECT_EQ(Data().HpValue, hp);
        Frames(3 * kTicksPerSecond + 2);
    }
}

TEST_F(HeroSkillTest, CriticalHitsComeAtTheirRates) {
    MonsterLogic& dummy = Dummy();
    Learn(12);
    Learn(14);
    EXPECT_THAT(Tally(dummy, 1000),
                ElementsAre(Pair(100, Between(360, 465)), Pair(100 + Value(12), Between(375, 480)),
                            Pair(100 + Value(14), Between(50, 110)),
                            Pair(100 + Value(12) + Value(14), Between(50, 115))));
}

TEST_F(HeroSkillTest, PoisonTicksFourTimesAndIsNotRestarted) {
    MonsterLogic& dummy = Dummy();
    Learn(10);
    Hit(dummy);
    // These 110 frames are 2.2 seconds and hold two ticks. The second hit comes while the poison
    // still runs: had it started over, there would be at least six ticks in the end instead of
    // four.
    Frames(2 * kTicksPerSecond + 10);
    EXPECT_EQ(Lost(dummy), 100 + 2 * Value(10));
    Hit(dummy);
    Seconds(10);
    EXPECT_EQ(Lost(dummy), 200 + 4 * Value(10));
}

TEST_F(HeroSkillTest, HeadShotsFellRegularMonstersOnly) {
    Learn(20, true);
    Learn(20);
    EXPECT_EQ(Data().HeadShotRate, 2 * Value(20) + Upgrade(20));
    for (const int eliteOrBoss : {38, 33}) {
        Data().bInvincible = true;
        EXPECT_THAT(Tally(Dummy(2, 12, eliteOrBoss), 150), ElementsAre(Pair(100, _)));
    }
    // The monster can vanish with its last hit, so the loop asks the handle before it touches the
    // monster. The cap of 150 ends the loop if no head shot comes.
    const Handle<MonsterLogic> regular = &Dummy();
    int hits = 0;
    for (; regular && !regular->IsDead() && hits < 150; ++hits)
        Hit(*regular);
    EXPECT_LT(hits, 150);
    EXPECT_THAT(TakeFloatedTexts(), testing::Contains("HeadShot"));
}

TEST_F(HeroSkillTest, LifestealHealsAShareOfOneWholeHit) {
    MonsterLogic& dummy = Dummy();
    Learn(4);
    Learn(6);
    // Hits at full HP are not saved up for later.
    Tally(dummy, 20);
    std::map<std::int64_t, int> heals;
    for (int i = 0; i < 1000; ++i) {
        // HP is put back to 100 before each hit, so that the 400 maximum never cuts a heal and
        // every key is what one hit gave.
        Data().HpValue = 100;
        Hit(dummy);
        ++heals[Data().HpValue - 100];
    }
    EXPECT_THAT(heals, ElementsAre(Pair(0, _), Pair(RoundHalfEven(static_cast<float>(100 + Value(6)) * 0.3f),
                                                    Between(35, 85))));
}

TEST_F(HeroSkillTest, FuryAndTopFormFollowTheHp) {
    MonsterLogic& dummy = Dummy();
    Learn(13);
    Learn(25, true);
    Frames(1);
    EXPECT_EQ(Hit(dummy), 100 + 2 * Value(25));
    Suffer(60);
    Frames(1);
    EXPECT_EQ(Hit(dummy), 160);
}

TEST_F(HeroSkillTest, HotStreakBuildsToItsLimitAndEndsAtAHit) {
    MonsterLogic& dummy = Dummy();
    Learn(21, true);
    const std::int64_t step = 2 * Value(21);
    Shots(3);
    EXPECT_EQ(Hit(dummy), 100 + 3 * step);
    Shots(100);
    // The band is 160 to 159 + step: growth may stop at 60 or with the step that passes it. With a
    // step of 14, five steps end at 170, inside 160 to 173.
    EXPECT_THAT(Hit(dummy), Between(159, 160 + static_cast<int>(step)));
    Suffer(1);
    EXPECT_EQ(Hit(dummy), 100);
    Shots(1);
    EXPECT_EQ(Hit(dummy), 100 + step);
}

TEST_F(HeroSkillTest, TheTimedSkillsKeepThePeriodsOnTheirCardsAndStandStillInAPause) {
    Suffer(300);
    for (const int skill : {5, 8, 9})
        Learn(skill);
    GameBase::PauseGame(Hero());
    Seconds(10);
    GameBase::ResumeGame(Hero());

    // Without the pause, the clock now reads 20.5, 21, 23.2, 23.4, 24.8 and 25.2 seconds in turn.
    // The hero is still invincible at 23.2 but loses 50 HP to the blow at 23.4, and 80 HP come
    // back between 24.8 and 25.2.
    Seconds(20.5);
    EXPECT_EQ(Data().HpValue, 100);
    EXPECT_FALSE(Data().bInvincible);
    Seconds(0.5);
    Suffer(50);
    EXPECT_EQ(Data().HpValue, 250);
    Seconds(2.2);
    EXPECT_TRUE(Data().bInvincible);
    Seconds(0.2);
    Suffer(50);
    Seconds(1.4);
    EXPECT_EQ(Data().HpValue, 200);
    Seconds(0.4);
    EXPECT_EQ(Data().HpValue, 280);
}

TEST_F(HeroSkillTest, MoreMaximumHpDoesNotRaiseADeadHero) {
    Suffer(1000);
    // A living hero's HP rises along with the maximum; at 0 it must not, or the dead hero would
    // have HP again.
    Learn(3);
    EXPECT_EQ(Data().HpValue, 0);
}

TEST_F(HeroSkillTest, AContinuedRunAppliesNothingTwiceAndCarriesOn) {
    for (int skill = 1; skill <= SkillManagerBase::kSkillCount; ++skill) {
        Learn(skill, true);
        Learn(skill);
    }
    Suffer(200);
    Shots(1);
    Frames(1);
    Hero().GetShield();
    EXPECT_TRUE(Data().bSnitch);
    const auto numbers = [&] {
        PlayerData data = Data();
        // Only the EntityData part of the copy is reset, which leaves what PlayerData itself adds
        // to be compared across the two battles.
        static_cast<EntityData&>(data) = {};
        return SerializeTools::ToJson(data);
    };
    const std::string before = numbers();
    const std::vector<int> order = Skills().LearnedSkillIdList();

    LeaveAndContinue();
    EXPECT_EQ(numbers(), before);
    EXPECT_EQ(Skills().LearnedSkillIdList(), order);
    EXPECT_EQ(CountEntities("Skill27Item") + CountEntities("Skill28Item"), 4);

    const std::int64_t streak = Data().FightMasterExtraAtkValue;
    Shots(1);
    EXPECT_EQ(Data().FightMasterExtraAtkValue, 2 * streak);
    Shots(7);
    Frames(1);
    EXPECT_TRUE(Data().m_WeaponData->ContinuousEjectable);
}

TEST_F(HeroSkillTest, AHeroWithEverySkillPlaysTenRooms) {
    OpenFire();
    for (int skill = 1; skill <= SkillManagerBase::kSkillCount; ++skill)
        Learn(skill);
    PlayUntil([] { return GameBase::Level > 10; }, 600 * kSecond);
    EXPECT_FALSE(Hero().IsDead());
}

} // namespace
} // namespace Kavren
