// The timing and the reach of meteors, bombs, grenades, mines and blades.
#include "levels/game/game_base.h"
#include "platform/physics/collider.h"
#include "play/skills/skill_play_test.h"

namespace Kavren {
namespace {

class WorldSkillTest : public SkillPlayTest {
protected:
    void SetUp() override { Enter(); }

    /// Learns it and fires the two shots that it starts short of.
    void Trigger(int skill) {
        Learn(skill);
        Seconds(1);
        Shots(2);
        Frames(1);
    }
    // Takes the texts of all monsters and keeps only the count for this one, so a second call for
    // another monster finds none. Tests with several monsters compare the others by Lost.
    int TakeBlows(const MonsterLogic& monster) {
        return static_cast<int>(
            std::ranges::count(TakeFloated(), monster.m_MonsterData, &OnHpChangeEvent::UserData));
    }
    static std::vector<Vec3> Places(std::string_view className) {
        std::vector<Vec3> places;
        for (const EntityLogic* entity : GameEntry::Entity().All())
            if (entity->ClassName() == className)
                places.push_back(entity->GetNode().Position());
        return places;
    }
};

TEST_F(WorldSkillTest, ASkillIsChargedByTwentySecondsWorthOfShots) {
    Data().m_WeaponData->AttackInterval = 0.5f;
    Learn(24);
    // At half a second a shot, twenty seconds are 40 shots, and the 41st brings the next charge;
    // the first takes two. One shot fewer must bring none.
    for (const int shots : {2, 41}) {
        Shots(shots - 1);
        Seconds(1);
        EXPECT_EQ(CountEntities("Skill24Item"), 0);
        Shots(1);
        Frames(1);
        EXPECT_EQ(CountEntities("Skill24Item"), 3);
        Seconds(2);
    }
}

TEST_F(WorldSkillTest, AShowerIsElevenMeteorsOnTheTarget) {
    MonsterLogic& dummy = Dummy();
    Trigger(16);
    Seconds(10);
    EXPECT_EQ(TakeBlows(dummy), 11);
}

TEST_F(WorldSkillTest, MeteorsWithoutATargetFallAroundTheHeroAndAllBurst) {
    // Here part of the circle lies beyond the walls.
    Hero().Teleport({3.4f, 0, -0.5f});
    Trigger(16);
    ASSERT_EQ(CountEntities("Skill16Item"), 1);
    EXPECT_NEAR(length(Flat(Places("Skill16Item")[0] - Hero().Position())), 3, 0.01);
    Seconds(6);
    EXPECT_EQ(CountEntities("Skill16Item"), 0);
}

TEST_F(WorldSkillTest, AnAirStrikeHitsEveryMonsterSixTimesUnlessItIsOutOfReach) {
    MonsterLogic& near = Dummy(-3, 3);
    MonsterLogic& far = Dummy(3, 14);
    MonsterLogic& burrowed = Dummy(0, 8);
    // Without its collider this monster is out of the strike's reach, though it stands between the
    // other two.
    burrowed.m_Collider->SetEnabled(false);
    Trigger(22);
    Seconds(10);
    EXPECT_EQ(TakeBlows(near), 6);
    EXPECT_EQ(Lost(far), Lost(near));
    EXPECT_EQ(Lost(burrowed), 0);
}

TEST_F(WorldSkillTest, GrenadesFanOutFromWhereTheHeroFacesAndHurtOnlyWhatTheyHit) {
    Hero().Teleport({0, 0, 10});
    const Vec3 left = Hero().Position() + Heading(130) * 3.7f;
    MonsterLogic& struck = Dummy(left.x, left.z);
    // About 25 degrees off the hero's facing and 4 away, half as far round as the monster to be
    // struck, so it stands in a gap of the fan.
    MonsterLogic& between = Dummy(-1.7f, 6.4f);
    Hero().GetNode().LookAlong(-kForward);
    Trigger(24);
    Seconds(2);
    EXPECT_EQ(TakeBlows(struck), 1);
    EXPECT_EQ(Lost(between), 0);
}

TEST_F(WorldSkillTest, AMineIsArmedAfterItsSlideGoesOffOnceAndLastsThirtySeconds) {
    MonsterLogic& dummy = Dummy(0, 3);
    Trigger(26);
    // Counted from the laying, the mines are harmless at 0.9 seconds, have dealt one blow by 29.4
    // and are gone at 30.4. The five seconds of pause do not count, or the two mines left would be
    // missing after it.
    Seconds(0.9);
    EXPECT_EQ(Lost(dummy), 0);
    Seconds(28.5);
    EXPECT_EQ(TakeBlows(dummy), 1);

    GameBase::PauseGame(Hero());
    Seconds(5);
    GameBase::ResumeGame(Hero());
    EXPECT_EQ(CountEntities("Skill26Item"), 2);
    Seconds(1);
    EXPECT_EQ(CountEntities("Skill26Item"), 0);
}

TEST_F(WorldSkillTest, MinesStayBehindAtTheDoorAndBladesComeAlong) {
    OpenFire();
    Learn(27);
    Trigger(26);
    PlayUntil([&] { return Hero().Position().z > 12; });
    EXPECT_EQ(CountEntities("Skill26Item"), 3);
    // A z below 5 after one above 12 means that the hero has entered the next room.
    PlayUntil([&] { return Hero().Position().z < 5; });
    Frames(1);
    EXPECT_EQ(CountEntities("Skill26Item"), 0);
    ASSERT_EQ(CountEntities("Skill27Item"), 2);
    for (const Vec3 blade : Places("Skill27Item"))
        EXPECT_NEAR(distance(blade, Hero().Position()), 2, 0.1);
}

TEST_F(WorldSkillTest, TwoPairsOfBladesKeepAQuarterTurnApartAndCutOnceAPass) {
    // This point is 1.99 from the room's origin, close to the blades' radius of 2; four blades
    // pass it once each in a turn.
    MonsterLogic& dummy = Dummy(1.41f, 1.41f);
    Learn(27);
    // The first pair has already turned when the second is learned, which must find the right
    // angle from there.
    Seconds(0.1);
    Learn(28);
    Learn(27);
    TakeFloated();
    // One whole turn.
    Seconds(3.6);
    EXPECT_EQ(TakeBlows(dummy), 4);
    const std::vector<Vec3> frost = Places("Skill27Item");
    ASSERT_EQ(frost.size(), 2u);
    EXPECT_NEAR(distance(frost[0], frost[1]), 4, 0.01);
    EXPECT_NEAR(AngleBetween(frost[0] - Hero().Position(), Places("Skill28Item").at(0) - Hero().Position()),
                90, 0.1);
}

} // namespace
} // namespace Kavren
