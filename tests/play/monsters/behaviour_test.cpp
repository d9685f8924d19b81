/*
 * Checks how ordinary monsters choose, flinch, get pushed, rush, leap and pause, mostly by forcing
 * a state or firing an event and watching the result frame by frame. SpawnType gives a monster
 * that acts by itself, and SpawnPuppet one that does only what the test tells it. The last test
 * lets a large cast loose among blocks for ten minutes and checks limits on place and time instead
 * of single actions.
 */
#include "battle/battle_manager.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/scene/animator.h"
#include "play/monsters/arena.h"
#include "shell/game_entry.h"

#include <algorithm>
#include <map>
#include <set>

namespace Kavren {
namespace {

using enum AIBase::MonsterState;
using BehaviourTest = ArenaTest;

// A row of the Monster table for Spawn, not a type for SpawnType.
constexpr int kEliteTusker = 38;

TEST_F(BehaviourTest, TheWeightDecidesBetweenAttackingAndWalking) {
    // The two ends of the weight: 0 must lead only to walks and 99 only to attacks.
    for (const auto& [weight, chosen] : {std::pair{0, WALK}, {99, ATTACK}}) {
        MonsterLogic& monster = SpawnType(3004);
        monster.m_MonsterData->Weightiness = weight;
        // No spot of the room is as far away as this would take it.
        monster.m_MonsterData->runSpeed = 20;
        Seconds(2);
        std::set<MonsterState> seen;
        // The state is noted in each frame, so even a short visit to a third one would fail the
        // test.
        for (int frame = 0; frame < 20 * kSecond; ++frame, Frames(1))
            seen.insert(monster.m_AI->CurrentState());
        EXPECT_THAT(seen, testing::UnorderedElementsAre(IDLE, chosen));
        KillAll();
    }
}

TEST_F(BehaviourTest, OnlyARegularMonsterThatIsNotAttackingFlinches) {
    // Fourteen away, so that the regular monster is still chasing half a second later.
    Hero().Teleport({0, 0, 0});
    MonsterLogic& elite = Spawn(kEliteTusker, 2, 14);
    MonsterLogic& regular = SpawnType(3002, -2, 14);
    WaitFor([&] { return regular.m_AI->CurrentState() == CHASE; });
    const Vec3 start = regular.Position();
    elite.m_AI->Hit();
    regular.m_AI->Hit();
    // A second hit during the flinch must not upset it.
    regular.m_AI->Hit();
    EXPECT_NE(elite.m_animator->StateIndex(), MonsterClip::kFlinch);
    EXPECT_EQ(regular.m_animator->StateIndex(), MonsterClip::kFlinch);

    Seconds(0.5);
    EXPECT_EQ(regular.m_animator->StateIndex(), MonsterClip::kMove);
    // Half a second at full speed covers ChaseSpeed / 2, so the flinch must not have slowed the
    // chase.
    EXPECT_NEAR(distance(start, regular.Position()), regular.m_MonsterData->ChaseSpeed / 2, 0.05f);

    regular.m_AI->TranslateState(ATTACK);
    regular.m_AI->Hit();
    EXPECT_EQ(regular.m_animator->StateIndex(), MonsterClip::kAttack);
}

TEST_F(BehaviourTest, AKnockBackMovesOnlyTheMonsterThatWasHitAndOnlyIfItsRatioAllows) {
    MonsterLogic& bystander = SpawnPuppet(3002, -2, 12);
    MonsterLogic& monster = SpawnPuppet(3002, 2, 12);
    // With the full ratio it would move too if the event were not matched by id.
    bystander.m_MonsterData->BackRatio = 1;
    // A push in proportion to 0.004 would be 0.0012, more than the tolerance of 0.001, so the
    // second case shows that so small a ratio counts as none. The full ratio moves the monster by
    // 0.3.
    for (const auto& [ratio, z] : {std::pair{0.f, 12.f}, {0.004f, 12.f}, {1.f, 12.3f}}) {
        monster.m_MonsterData->BackRatio = ratio;
        GameEntry::Event().Fire(OnEnemyHitBackEvent{monster.Id(), -kForward, 1});
        Seconds(0.3);
        EXPECT_NEAR(monster.Position().z, z, 0.001f) << ratio;
        EXPECT_NEAR(bystander.Position().z, 12, 0.001f);
    }
}

TEST_F(BehaviourTest, OnlyAPlopHealsWhenKilledAndOnceForEachLife) {
    // The same type comes twice to show that a new life heals again, after the double kill of the
    // former one counted once.
    for (const auto& [type, heals] : {std::pair{3001, 1}, {3001, 1}, {3003, 0}}) {
        MonsterLogic& monster = SpawnPuppet(type);
        ClearLog();
        monster.Kill();
        monster.Kill();
        Frames(2);
        EXPECT_EQ(std::ranges::count(Logged(LogKind::Event), "OnKillActorRecoverHpEvent"), heals) << type;
    }
}

TEST_F(BehaviourTest, ARushStopsAtTheWallAndHurtsAtIntervals) {
    const struct {
        int type;
        MonsterState rush;
        int hurts;
    } cases[] = {{4014, ATTACKING, 4}, {5002, DASHING, 2}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        MonsterLogic& monster = SpawnType(each.type);
        WaitFor([&] { return monster.m_AI->CurrentState() != IDLE; });
        // Facing the wall from x 3.2, it may advance less than 0.5 before it breaks the limit of
        // 3.7. The hero stands 0.3 beside it and stays within reach, so the hurts count the
        // intervals of the rush.
        monster.GetNode().SetPosition({3.2f, 0, 7});
        monster.GetNode().LookAlong(kRight);
        Hero().Teleport({3.2f, 0, 7.3f});
        monster.m_AI->TranslateState(each.rush);
        // Hits taken while it came on by itself do not count.
        Hurts = 0;
        WaitFor([&] { return monster.m_AI->CurrentState() != each.rush; });
        EXPECT_EQ(Hurts, each.hurts);
        EXPECT_LT(monster.Position().x, 3.7f);
        KillAll();
    }
}

TEST_F(BehaviourTest, ALeaperThatIsKnockedBackInTheAirStillLands) {
    MonsterLogic& leaper = SpawnType(3013);
    WaitFor([&] { return leaper.m_AI->CurrentState() == ATTACK; });
    // Makes sure that the push reaches it well above the floor.
    ASSERT_GT(leaper.Position().y, 1);
    GameEntry::Event().Fire(OnEnemyHitBackEvent{leaper.Id(), kForward, 100});
    Seconds(0.5);
    EXPECT_EQ(leaper.Position().y, 0);
}

TEST_F(BehaviourTest, ThePauseStopsAttackChainsAndBullets) {
    const MonsterLogic& monster = SpawnType(3012);
    SpawnType(3004, 2, 13);
    // The two shoot at their own pace, so it may take a while until two bullets fly at once.
    WaitFor([] { return Bullets().size() == 2; }, 120 * kSecond);
    BattleManager::GamePause = true;
    const MonsterState state = monster.m_AI->CurrentState();
    const std::pair places{Bullets()[0]->Position(), Bullets()[1]->Position()};
    Seconds(15);
    ASSERT_THAT(Bullets(), testing::SizeIs(2));
    // Compared exactly, since a paused bullet must not move at all.
    EXPECT_EQ(std::pair(Bullets()[0]->Position(), Bullets()[1]->Position()), places);
    EXPECT_EQ(monster.m_AI->CurrentState(), state);
}

/// On the floor, where a shot can hit it, and not inside a block.
bool CanBeShot(const MonsterLogic& monster) {
    // A small probe at 0.7 above the monster's position; only blocks count, so other colliders
    // there do not matter.
    for (const Collider* collider : Physics::OverlapSphere(monster.Position() + kUp * 0.7f, 0.1f))
        if (collider->GetNode().Tag() == "Block")
            return false;
    return monster.m_Collider->Enabled() && std::abs(monster.Position().y) < 0.01f;
}

TEST_F(BehaviourTest, InTenMinutesAmongObstaclesNoMonsterIsLostAndNoBulletLingers) {
    AddBlock({-2.5f, 0, 9.5f}, {3, 1});
    AddBlock({3, 0, 5}, {2, 2});
    AddBlock({0.5f, 0, 12.5f}, {1, 3});
    AddBlock({-1.5f, 0, 4.5f}, {1, 1});
    // Every type that does not blow itself up, and the elites of those that move furthest.
    std::map<int, double> lastShootable;
    std::vector<Handle<MonsterLogic>> cast;
    for (int row = 1; row <= 58; ++row) {
        // Leaves rows 1 to 36 without 17, and 37, 44, 46 and 58: 39 monsters.
        if (row == 17 || (row > 36 && row != 37 && row != 44 && row != 46 && row != 58))
            continue;
        // Spreads them over x from -3 to 3: row 7 starts at -3 and row 10 at 0. The handle turns
        // false when its monster is gone, which the loop below asserts against.
        cast.emplace_back(&Battle::Spawn(Game(), row, {row % 7 - 3, 7}));
        cast.back()->m_MonsterData->Hp = 100'000'000;
        lastShootable[cast.back()->Id()] = Time::Now();
    }
    Hero().m_PlayerData->bInvincible = true;
    LetHeroFire(true);

    const Vec3 stations[] = {
        {-3.6f, 0, 14.6f}, {3.6f, 0, -1.1f}, kMiddle, {3.6f, 0, 14.6f}, {-3.6f, 0, 8.6f}};
    std::map<int, double> firstSeen;
    // 6000 turns of 6 frames are 36000 frames, or ten minutes at 60 a second.
    for (int tenth = 0; tenth < 6000; ++tenth, Frames(6)) {
        if (tenth % 150 == 0) {
            // The hero moves on every 15 seconds, so a round of the five stations takes 75. At the
            // same moment monsters outside the cast are killed, which keeps their number down.
            Hero().Teleport(stations[tenth / 150 % std::size(stations)]);
            for (MonsterLogic* monster : Battle::Monsters())
                if (!lastShootable.contains(monster->Id()))
                    monster->Kill();
        }
        for (const Handle<MonsterLogic>& monster : cast) {
            ASSERT_TRUE(monster);
            const int type = monster->m_MonsterData->m_TypeId;
            ASSERT_TRUE((Bounds{{-4, 0, -1.5f}, {4, 20, 15}}.Contains(monster->Position()))) << type;
            // Refreshes the time while the monster can be hit; four seconds without that count as
            // lost.
            if (CanBeShot(*monster))
                lastShootable[monster->Id()] = Time::Now();
            ASSERT_LT(Time::Now() - lastShootable[monster->Id()], 4) << type;
        }
        // try_emplace keeps the first time an id was seen, so the difference is the bullet's age.
        for (const Entity* bullet : Bullets())
            ASSERT_LT(Time::Now() - firstSeen.try_emplace(bullet->Id(), Time::Now()).first->second, 8)
                << bullet->ClassName();
    }
}

} // namespace
} // namespace Kavren
