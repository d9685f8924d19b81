/*
 * Fires monster bullets, singly or through a weapon's skills, and steps the game on to see whom
 * they hurt, where they turn and when they go. A bare bullet from Fire tests flight and hits
 * without a monster. SpawnWithSkills and Volley test the patterns of a weapon. The remaining tests
 * move the hero or the shooter, or kill the shooter, while a shot is still under way.
 */
#include "battle/weapon/weapon_data.h"
#include "monsters/bullets/bullet_entity_factory.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "play/monsters/arena.h"

#include <set>

namespace Kavren {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr int kLineMarker = 40011;
constexpr int kCircleMarker = 40013;

class MonsterBulletTest : public ArenaTest {
protected:
    /// A bullet of that monster type which nobody owns.
    static Handle<Entity> Fire(int type, Vec3 from, Vec3 direction) {
        WeaponData weapon;
        weapon.BulletSpeed = 8;
        weapon.BulletHitId = 73004;
        weapon.BulletHitSoundId = 10047;
        BulletEntityFactory::Fire(
            type, BulletData::GetBulletData(60000 + type, weapon, from + kUp * 0.7f, LookRotation(direction)),
            {.Target = kMiddle});
        return Bullets().back();
    }

    /// A shooter that faces +z, away from the hero.
    MonsterLogic& SpawnWithSkills(std::vector<int> skills) {
        MonsterLogic& monster = SpawnPuppet(3004);
        monster.GetNode().LookAlong(kForward);
        monster.m_MonsterData->SkillIdList = std::move(skills);
        monster.m_Weapon = std::make_unique<MonsterWeaponBase>();
        monster.m_Weapon->OnInit(monster);
        return monster;
    }

    /// The heading of each bullet that is fired in the next seconds.
    std::vector<int> Volley(MonsterLogic& monster) {
        // Bullet ids tell new bullets from those already noted, so each heading is taken once, in
        // the first frame that shows the bullet. The set is fresh for each call, so a bullet that
        // outlived the five seconds would count again in the next volley.
        std::set<int> seen;
        std::vector<int> headings;
        monster.m_Weapon->Attack();
        for (int frame = 0; frame < 5 * kSecond; ++frame, Frames(1))
            for (Entity* bullet : Bullets())
                if (seen.insert(bullet->Id()).second)
                    headings.push_back(Headings({bullet})[0]);
        return headings;
    }
};

TEST_F(MonsterBulletTest, EachKindHurtsOnceAndABlockShieldsFromSomeOnly) {
    const struct {
        int type;
        bool shielded;
    } kinds[] = {{3004, true},  {3006, true},  {3012, false}, {3013, true},  {4003, true}, {4004, false},
                 {4005, true},  {4006, false}, {4007, true},  {4010, false}, {4011, true}, {4012, false},
                 {4016, false}, {4017, false}, {4018, true},  {4019, false}};

    for (const bool behindBlock : {false, true}) {
        if (behindBlock)
            AddBlock({0, 0, 8.5f}, {1, 1});
        for (const auto& kind : kinds) {
            Hurts = 0;
            Fire(kind.type, {0, 0, 10}, -kForward);
            WaitFor([] { return Bullets().empty(); }, 4 * kSecond);
            Frames(1);
            // Only the boomerang may bite again as it turns.
            const int bites = kind.type == 4018 ? std::min(Hurts, 1) : Hurts;
            // A shielded kind such as 3004 must hurt once in the open and not at all behind the
            // block, while 4006 must hurt once in both rounds.
            EXPECT_EQ(bites, behindBlock && kind.shielded ? 0 : 1) << kind.type << " " << behindBlock;
        }
    }
}

TEST_F(MonsterBulletTest, TheBallBouncesOffOneWallAndEndsAtTheNext) {
    // With walls at x 4 and -4 and a sideways speed of 8 * sin(80), about 7.9, the ball turns
    // after some 0.5 seconds and meets the second wall after some 1.5. The checks at 1 and 1.6
    // seconds lie on either side of that.
    const Handle<Entity> ball = Fire(4006, {0, 0, 9}, Heading(80));
    Seconds(1);
    ASSERT_TRUE(ball);
    EXPECT_THAT(Headings(Bullets()), ElementsAre(-80));
    Seconds(0.6);
    EXPECT_FALSE(ball);
}

TEST_F(MonsterBulletTest, SkillsTakeTurnsFromTheSecondAndFireTheirPatterns) {
    // The first volley uses the second skill, 4, and the eighth wraps round to the first, 2. The
    // lines below thus show skills 4, 5, 6, 8, 3, 9, 10 and 2 in turn.
    MonsterLogic& monster = SpawnWithSkills({2, 4, 5, 6, 8, 3, 9, 10});
    const auto within = [](int least, int most) {
        return testing::AllOf(testing::Ge(least), testing::Le(most));
    };

    EXPECT_THAT(Volley(monster), ElementsAre(-45, 0, 45));
    EXPECT_THAT(Volley(monster), ElementsAre(0, 0));
    EXPECT_THAT(Volley(monster), UnorderedElementsAre(-90, 0, 90, 180));
    EXPECT_THAT(Volley(monster), UnorderedElementsAre(-135, -90, -45, 0, 45, 90, 135, 180));
    EXPECT_EQ(Volley(monster), std::vector(8, 180)) << "the hero is 3.45 behind the muzzle";
    EXPECT_THAT(Volley(monster), testing::AllOf(SizeIs(within(15, 24)), testing::Each(within(-59, 59))));
    EXPECT_THAT(Volley(monster), testing::AllOf(SizeIs(within(3, 6)), testing::Each(within(-7, 6))));
    EXPECT_THAT(Volley(monster), ElementsAre(0));
    // Starting from the second skill, this weapon uses 11, which must fire nothing.
    EXPECT_THAT(Volley(SpawnWithSkills({0, 11})), IsEmpty());
}

TEST_F(MonsterBulletTest, TheRestOfAVolleyGoesWithItsMonster) {
    for (const int skill : {3, 5, 9, 10}) {
        SpawnWithSkills({skill}).m_Weapon->Attack();
        KillAll();
        // Bullets already in flight may live on, so the test only demands that their number never
        // rises after the kill.
        const std::size_t fired = Bullets().size();
        for (int frame = 0; frame < 2 * kSecond; ++frame, Frames(1))
            ASSERT_LE(Bullets().size(), fired) << skill;
    }
}

TEST_F(MonsterBulletTest, WarnedShotsFollowTheirLinesAndNotTheHero) {
    for (const int type : {4007, 4010, 4019}) {
        SCOPED_TRACE(type);
        Hero().Teleport(kMiddle);
        SpawnType(type, -2, 12);
        WaitFor([] { return !Shown(kLineMarker).empty(); });
        const std::vector<int> warned = Headings(Shown(kLineMarker));
        for (const Entity* line : Shown(kLineMarker)) {
            const Vec3 end = line->GetNode().TransformPoint(kForward);
            // The smaller of the distances to a side wall at x 4 or -4 and to the wall at z -1.5
            // must be nought: an end at x 4, z 5 gives min(0, 6.5).
            EXPECT_NEAR(std::min(4 - std::abs(end.x), end.z + 1.5f), 0, 0.01f) << "it ends at a wall";
        }
        Hero().Teleport({3, 0, 13});
        WaitFor([] { return !Bullets().empty(); });
        EXPECT_EQ(Headings(Bullets()), warned);
        KillAll();
        ExpectNothingLeft();
    }
    EXPECT_EQ(Hurts, 0);
}

TEST_F(MonsterBulletTest, AShellLandsOnItsMarkerAlsoWhenTheMarkerHasGoneWithItsMonster) {
    for (const bool killed : {false, true}) {
        Hero().Teleport(kMiddle);
        SpawnType(4017).m_MonsterData->Weightiness = 0;
        WaitFor([] { return !Bullets().empty(); });
        Hero().Teleport({3, 0, 3});
        if (killed)
            KillAll();
        Seconds(1);
        EXPECT_THAT(Shown(kCircleMarker), SizeIs(killed ? 0 : 1));

        WaitFor([] { return Bullets().empty(); }, 3 * kSecond);
        EXPECT_THAT(Shown(kCircleMarker), IsEmpty());
        ASSERT_THAT(Shown(74017), SizeIs(1));
        // Measured against the place where the hero stood at the shot, not where the hero stands
        // now.
        EXPECT_LT(distance(Flat(Shown(74017)[0]->Position()), kMiddle), 0.3f);
        KillAll();
        ExpectNothingLeft();
    }
}

TEST_F(MonsterBulletTest, ABoomerangReturnsToItsThrowerButNotToTheNextMonsterInItsSkin) {
    Hero().Teleport({3, 0, 3});
    for (const bool killed : {false, true}) {
        MonsterLogic& thrower = SpawnPuppet(4018, 0, 13);
        thrower.m_Weapon->Attack();
        const Handle<Entity> banana = Bullets().at(0);
        if (killed) {
            KillAll();
            // The next monster must reuse the same object, or the test would not show that the
            // bullet tells the two lives apart.
            ASSERT_EQ(&SpawnPuppet(4018, -3, 5), &thrower);
        } else {
            thrower.GetNode().SetPosition({-3, 0, 5});
        }

        Vec3 last{0};
        for (int frame = 0; banana && frame < kPatience; ++frame, Frames(1))
            last = banana->Position();
        EXPECT_FALSE(banana);
        // A bullet whose thrower died ends where it was thrown, at z 13, and otherwise at the
        // thrower's new place.
        EXPECT_LT(distance(last, killed ? Vec3(0, 0, 13) : Vec3(-3, 0, 5)), 0.8f);
        KillAll();
    }
}

TEST_F(MonsterBulletTest, ABoomerangThatIsThrownFromInsideAWallComesBack) {
    // Starts 0.05 beyond the wall at x 4 and flies further in.
    const Handle<Entity> banana = Fire(4018, {4.05f, 0, 9}, kRight);
    WaitFor([&] { return !banana; }, 6 * kSecond);
}

} // namespace
} // namespace Kavren
