/*
 * Tests the four bosses and the queen: the order and cooldown of their skills, the length of each
 * link in a skill, and what traps, hooks, stones and shock waves do to the hero. A boss chooses a
 * skill in its AI, whose states then run as a chain and call the attacks of its weapon. The tests
 * enter that path at different points: they let the AI run freely, force a state, or call the
 * weapon of a puppet. Most finish with KillAll and ExpectNothingLeft, so that one boss leaves
 * nothing behind for the next.
 */
#include "battle/battle_manager.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/core/time.h"
#include "play/monsters/arena.h"
#include "shell/game_entry.h"

#include <set>

namespace Kavren {
namespace {

using enum AIBase::MonsterState;
using testing::SizeIs;

// The first three are ids for Shown, while kQueenRow is a row of the Monster table for
// ShowMonster.
constexpr int kTrap = 20016;
constexpr int kHook = 20052;
constexpr int kShard = 20053;
constexpr int kQueenRow = 36;

class BossTest : public ArenaTest {
protected:
    // Traps and the hook both hold the hero through this one flag.
    bool IsHeld() { return Hero().m_PlayerData->bFrozen; }
};

TEST_F(BossTest, EachUsesAllItsSkillsInTheirOrder) {
    const struct {
        int type;
        /// After its opening attack.
        std::vector<MonsterState> states;
        // Ids that must each be seen at least once; their order does not matter.
        std::vector<int> shows;
    } bosses[] = {
        {5001, {CIRCLEWARNNING, ATTACK2, ATTACK3, ATTACK4}, {40013, kTrap, 65001}},
        {5002,
         {CIRCLEWARNNING, ATTACK1, ATTACK2, RECTWARNNINGFORDASH, PREDASH, DASHING, ENDDASH, RECTWARNNING,
          ATTACK3},
         {40012, 20033, 40015, 20034, 20032}},
        {5003,
         {WARNNING, PREATTACK, ATTACKING, ATTACKEND, ATTACK, ATTACK1, ATTACK3, ATTACK4, ATTACK5},
         {40011, kHook, 20039, 20040, 20051}},
        {5004, {CIRCLEWARNNING, ATTACK, CIRCLEWARNNING1, ATTACK1, WALK}, {40013, 20043}},
    };

    for (const auto& expected : bosses) {
        SCOPED_TRACE(expected.type);
        Hero().Teleport({0, 0, 2});
        const AIBase& boss = *SpawnType(expected.type, 0, 14).m_AI;
        // The opening attack may differ, so the record starts when the first skill does.
        WaitFor([&] { return boss.CurrentState() == expected.states[0]; });

        std::vector<MonsterState> states{expected.states[0]};
        std::set<int> shown;
        for (int frame = 0; frame < 20 * kSecond; ++frame, Frames(1)) {
            // Only changes are noted, and idling is left out, so ATTACK3, IDLE, ATTACK3 counts as
            // one entry.
            if (boss.CurrentState() != IDLE && boss.CurrentState() != states.back())
                states.push_back(boss.CurrentState());
            for (const int type : expected.shows)
                if (!Shown(type).empty())
                    shown.insert(type);
        }
        // Cuts off what comes after one round of skills. A record that is too short is filled with
        // IDLE, so it fails the comparison instead of passing as a part.
        states.resize(expected.states.size(), IDLE);
        EXPECT_EQ(states, expected.states);
        // Only expected ids are ever put in the set, so this fails for one that was missed, not
        // for one too many.
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected.shows));
        KillAll();
        ExpectNothingLeft();
    }
}

TEST_F(BossTest, EachSkillIsChosenAtTheFirstCheckAfterItHasCooledDown) {
    struct Skill {
        MonsterState first;
        float cooldown;
        /// It is not used on a hero nearer than this.
        float leastDistance = 0;
    };
    const struct {
        int type;
        // In order of priority: of several skills that are ready, the first in the list must be
        // used.
        std::vector<Skill> skills;
    } bosses[] = {
        {5001, {{CIRCLEWARNNING, 8}, {ATTACK3, 10}, {ATTACK4, 12}}},
        {5002, {{CIRCLEWARNNING, 10}, {ATTACK2, 12}, {RECTWARNNING, 14}}},
        {5003, {{WARNNING, 16, 4.5f}, {ATTACK1, 13}, {ATTACK3, 10}, {ATTACK4, 7}, {ATTACK5, 4}}},
        {5004, {{CIRCLEWARNNING, 20}, {CIRCLEWARNNING1, 10}}},
    };

    for (const auto& boss : bosses) {
        SCOPED_TRACE(boss.type);
        Hero().Teleport({0, 0, 2});
        const MonsterLogic& self = SpawnType(boss.type, 0, 14);
        const AIBase& ai = *self.m_AI;
        WaitFor([&] { return ai.CurrentState() != IDLE; });

        // The counters as the boss keeps them: each battle tick adds a physics step, and all are full at
        // first. Its opening is chosen outside the tick, before the counters have begun.
        std::vector<float> counted;
        // A skill used as the opening starts at zero, and the others start full.
        for (const Skill& skill : boss.skills)
            counted.push_back(skill.first == ai.CurrentState() ? 0 : skill.cooldown);
        std::vector<int> uses(boss.skills.size());
        MonsterState before = ai.CurrentState();
        for (int frame = 0; frame < 60 * kSecond; ++frame) {
            Frames(1);
            // The counts below go on in each frame, so a pause would put them out of step with the
            // boss.
            ASSERT_FALSE(BattleManager::GamePause);
            const MonsterState now = ai.CurrentState();
            // Every check leaves the idle state, for a skill, an attack or a walk.
            if (before == IDLE && now != IDLE) {
                const float distance = glm::distance(self.Position(), Hero().Position());
                std::size_t ready = 0;
                // Finds the first skill that has cooled down and suits the distance. For type 5001
                // with counts of 5, 10 and 12 it stops at the second, although the third is ready
                // too. If it runs to the end, none is ready.
                while (ready < boss.skills.size() && (counted[ready] < boss.skills[ready].cooldown ||
                                                      distance < boss.skills[ready].leastDistance))
                    ++ready;
                // Checks both ways: the ready skill must begin and no other may. With none ready,
                // the boss must do something else.
                for (std::size_t i = 0; i < boss.skills.size(); ++i)
                    ASSERT_EQ(now == boss.skills[i].first, i == ready)
                        << "skill " << i + 1 << " after " << counted[i] << " s, at " << distance << ", frame "
                        << frame;
                if (ready < boss.skills.size()) {
                    // Only the skill that was used starts again; one passed over stays full and is
                    // due at a later check.
                    counted[ready] = 0;
                    ++uses[ready];
                }
            } else if (now != before) {
                for (const Skill& skill : boss.skills)
                    ASSERT_NE(now, skill.first) << "a skill begins only at a check, frame " << frame;
            }
            // Added after the check, so a choice is compared with the counts up to the tick
            // before.
            for (float& each : counted)
                each += Time::kFixedStep;
            before = now;
            // From one end of the room to the other now and then, so that the hook is due both near and far.
            if (frame % (4 * kSecond) == 0 && !IsHeld())
                Hero().Teleport({0, 0, Hero().Position().z < 7 ? 13.f : 1.f});
        }
        // The longest cooldown is 20 s, so a minute has room for two uses of each.
        EXPECT_THAT(uses, testing::Each(testing::Ge(2)));
        KillAll();
        ExpectNothingLeft();
    }
}

/// Notes the frame in which each of the skills' hooks is used, and does nothing.
struct HookSpy : MonsterWeaponBase {
    enum Hook { kAttack, kAttack1, kAttack2, kAttack3, kAttack4, kAttack5 };

    void Attack() override { Note(kAttack); }
    void Attack1() override { Note(kAttack1); }
    void Attack2() override { Note(kAttack2); }
    void Attack3() override { Note(kAttack3); }
    void Attack4() override { Note(kAttack4); }
    void Attack5() override { Note(kAttack5); }
    // The frame is kept with the hook, so that a test can measure how far into a link it came.
    void Note(Hook hook) { uses.emplace_back(hook, Time::Frame()); }

    std::vector<std::pair<Hook, std::int64_t>> uses;
};

TEST_F(BossTest, EachLinkOfEachSkillLastsItsTimeAndUsesItsHookOnTime) {
    struct Link {
        MonsterState state;
        float lasts;
    };
    const struct {
        int type;
        std::vector<Link> chain;
        /// The state that follows the chain.
        MonsterState after;
        /// In which link, and how far into it.
        HookSpy::Hook hook;
        Link use;
        /// The link counts frame times instead of physics steps.
        bool onFrameTime = false;
    } skills[] = {
        {5001, {{CIRCLEWARNNING, 0.7f}, {ATTACK2, 1.1f}}, IDLE, HookSpy::kAttack2, {ATTACK2, 0.1f}},
        {5001, {{ATTACK3, 1.1f}}, IDLE, HookSpy::kAttack3, {ATTACK3, 0.1f}},
        {5001, {{ATTACK4, 1.1f}}, IDLE, HookSpy::kAttack4, {ATTACK4, 0.1f}},
        {5002, {{CIRCLEWARNNING, 0.7f}, {ATTACK1, 2}}, IDLE, HookSpy::kAttack1, {ATTACK1, 0.6f}},
        {5002,
         {{ATTACK2, 0.5f}, {RECTWARNNINGFORDASH, 0.7f}, {PREDASH, 0.3f}, {DASHING, 0.533f}, {ENDDASH, 0.3f}},
         IDLE,
         HookSpy::kAttack2,
         {DASHING, 0}},
        {5002, {{RECTWARNNING, 0.7f}, {ATTACK3, 2.067f}}, IDLE, HookSpy::kAttack3, {ATTACK3, 0.35f}},
        {5003, {{WARNNING, 0.7f}, {PREATTACK, 0.833f}}, ATTACKING, HookSpy::kAttack2, {ATTACKING, 0}},
        {5003, {{ATTACK3, 0.9f}}, IDLE, HookSpy::kAttack3, {ATTACK3, 0.2f}, true},
        {5003, {{ATTACK4, 0.9f}}, IDLE, HookSpy::kAttack4, {ATTACK4, 0.2f}, true},
        {5003, {{ATTACK5, 0.9f}}, IDLE, HookSpy::kAttack5, {ATTACK5, 0.2f}, true},
        {5004, {{CIRCLEWARNNING, 1.25f}, {ATTACK, 0.933f}}, IDLE, HookSpy::kAttack, {ATTACK, 0.3f}},
        {5004, {{CIRCLEWARNNING1, 1.25f}, {ATTACK1, 2}}, IDLE, HookSpy::kAttack1, {ATTACK1, 0.3f}},
    };

    for (const auto& skill : skills) {
        SCOPED_TRACE(testing::Message() << skill.type << " from " << static_cast<int>(skill.chain[0].state));
        MonsterLogic& boss = SpawnType(skill.type, 0, 13);
        auto spy = std::make_unique<HookSpy>();
        // Taken before the move: the spy changes owner but not its place in memory, so the
        // reference holds as long as the boss keeps this weapon.
        const std::vector<std::pair<HookSpy::Hook, std::int64_t>>& uses = spy->uses;
        boss.m_Weapon = std::move(spy);
        // The new weapon has to be told its boss before the AI can use it.
        boss.m_Weapon->OnInit(boss);
        AIBase& ai = *boss.m_AI;
        // Lets the boss begin by itself first, then cuts that short with the first link of the
        // chain. The check for exactly one use below would also catch a hook from the opening.
        WaitFor([&] { return ai.CurrentState() != IDLE; });
        ai.TranslateState(skill.chain[0].state);

        std::int64_t hookEntered = -1;
        for (const Link& link : skill.chain) {
            SCOPED_TRACE(static_cast<int>(link.state));
            const std::int64_t entered = Time::Frame();
            if (link.state == skill.use.state)
                hookEntered = entered;
            // The end of a link is seen as the first frame in a different state, which is also the
            // entry of the next link.
            WaitFor([&] { return ai.CurrentState() != link.state; });
            // For a link of 0.9 s on frame time this allows 54 or 55 frames.
            EXPECT_THAT(Time::Frame() - entered,
                        TicksFor(link.lasts, skill.onFrameTime ? 1.f / kSecond : Time::kFixedStep));
        }
        // The hook may belong to the state after the chain, as when type 5003 throws in ATTACKING;
        // that state has just been entered.
        if (skill.after == skill.use.state)
            hookEntered = Time::Frame();
        EXPECT_EQ(ai.CurrentState(), skill.after);
        // A hook due at once may come a tick later, so it gets one more frame.
        Frames(1);
        ASSERT_THAT(uses, SizeIs(1));
        EXPECT_EQ(uses[0].first, skill.hook);
        // A time of 0 allows 0 or 1 frame, and 0.2 s on frame time allows 12 or 13.
        EXPECT_THAT(uses[0].second - hookEntered,
                    TicksFor(skill.use.lasts, skill.onFrameTime ? 1.f / kSecond : Time::kFixedStep));
        KillAll();
        ExpectNothingLeft();
    }
}

TEST_F(BossTest, MarkersStayForTheirTimeAndVolleysKeepAQuarterSecondBeat) {
    const struct {
        int type;
        void (MonsterWeaponBase::*marker)();
        int markerId;
        std::size_t markers;
    } warnings[] = {
        {5001, &MonsterWeaponBase::CreateCircleWarnning, 40013, 8},
        {5002, &MonsterWeaponBase::CreateRectWarnning, 40015, 1},
        {5003, &MonsterWeaponBase::CreateWarnning, 40011, 1},
        {5004, &MonsterWeaponBase::CreateCircleWarnning, 40013, 5},
    };
    for (const auto& warning : warnings) {
        SCOPED_TRACE(warning.type);
        MonsterWeaponBase& weapon = *SpawnPuppet(warning.type, 0, 13).m_Weapon;
        // Saved before the call, since markers and attacks go by the hero's saved place.
        weapon.SavePlayerUnitPosition();
        (weapon.*warning.marker)();
        EXPECT_THAT(Shown(warning.markerId), SizeIs(warning.markers));
        const std::int64_t shown = Time::Frame();
        WaitFor([&] { return Shown(warning.markerId).empty(); });
        // 1.2 s are 72 frames, so 71 to 73 pass.
        EXPECT_NEAR(Time::Frame() - shown, 1.2 * kSecond, 1);
        KillAll();
    }

    // The burst's length is drawn each time, so it is drawn often enough to show each.
    const struct {
        int type;
        std::string sound;
        int draws;
        // The numbers of volleys that a burst may have; over all draws each must turn up and no
        // other.
        std::set<std::size_t> lengths;
    } volleys[] = {{5001, "10016", 1, {3}}, {5003, "10053", 16, {3, 4, 5}}};
    for (const auto& volley : volleys) {
        SCOPED_TRACE(volley.type);
        MonsterWeaponBase& weapon = *SpawnPuppet(volley.type, 0, 13).m_Weapon;
        std::set<std::size_t> lengths;
        for (int draw = 0; draw < volley.draws; ++draw) {
            ClearLog();
            const std::int64_t fired = Time::Frame();
            weapon.Attack4();
            // Five volleys have their last beat after one second, so the burst is over by then.
            Seconds(1.5);
            // How many frames after its beat each volley is heard.
            std::vector<std::int64_t> late;
            // The size of the list is the number of volleys heard so far, so the n-th, counted
            // from 0, is due 15 * n frames after the shot. Sounds at 0, 15 and 31 give 0, 0 and 1.
            for (const LogLine& line : Game().Log().Lines())
                if (line.Kind == LogKind::Sound && line.Text == volley.sound)
                    late.push_back(line.Frame - fired - kSecond / 4 * static_cast<std::int64_t>(late.size()));
            EXPECT_THAT(late, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(1))));
            lengths.insert(late.size());
        }
        EXPECT_EQ(lengths, volley.lengths);
        KillAll();
        ExpectNothingLeft();
    }
}

TEST_F(BossTest, TheQueensSummonsAreScaledLikeHerAndHoldTheWaveOpen) {
    // Counts from the last ClearLog on.
    const auto waveEnds = [this] {
        const std::vector<std::string> events = Logged(LogKind::Event);
        return std::count(events.begin(), events.end(), "OnAllActorsDeadInWaveEvent");
    };
    MonsterLogic& queen =
        EntityExtension::ShowMonster(kQueenRow, {0, 0, 12}, {.HpExtra = 2, .AtkExtra = 3, .Summoned = true});
    // The queen and five summoned monsters.
    WaitFor([] { return Battle::Monsters().size() == 6; });
    ClearLog();
    queen.Kill();
    Seconds(2);
    // Her own death must not end the wave while her summons live.
    EXPECT_EQ(waveEnds(), 0);

    // The queen is dead, so the first monster left is one of hers.
    const MonsterLogic& summoned = *Battle::Monsters().at(0);
    // A monster of the same type without the extras, to compare with. It joins the fight, so
    // KillAll has to remove it too before the wave can end.
    const MonsterLogic& plain = SpawnType(summoned.m_MonsterData->m_TypeId);
    EXPECT_EQ(summoned.m_MonsterData->MaxHp, 2 * plain.m_MonsterData->MaxHp);
    EXPECT_EQ(summoned.m_Weapon->_weaponData->Damage, 3 * plain.m_Weapon->_weaponData->Damage);
    KillAll();
    // Several die in the same call, yet the wave may end only once.
    EXPECT_EQ(waveEnds(), 1);
}

TEST_F(BossTest, TheHookLetsGoHoweverItEndsAndKeepsNoLinks) {
    enum class End { Hauled, BossDies, HookHidden };
    for (const End end : {End::BossDies, End::HookHidden, End::Hauled}) {
        SCOPED_TRACE(static_cast<int>(end));
        Hero().Teleport({0, 0, 1});
        MonsterLogic& boss = SpawnPuppet(5003, 0, 13);
        // The throw goes to where the hero stood in WARNNING, so that state has to be passed
        // before ATTACKING.
        boss.m_AI->TranslateState(WARNNING);
        boss.m_AI->TranslateState(ATTACKING);
        Entity& hook = *Shown(kHook).at(0);
        // From the second turn on this may be a hook that was used before, and it must start
        // without its old links.
        EXPECT_EQ(hook.GetNode().Require("Chain").ChildCount(), 0);
        WaitFor([this] { return IsHeld(); });
        EXPECT_EQ(boss.m_AI->CurrentState(), ATTACKEND);
        // The chain grows with the flight: about ten links over the twelve units to the hero.
        EXPECT_NEAR(hook.GetNode().Require("Chain").ChildCount(), 10, 1);

        if (end == End::BossDies)
            boss.Kill();
        else if (end == End::HookHidden)
            hook.Hide();
        // If the boss or the hook is gone, the hero must be free within 4 frames; being hauled in
        // may take a second.
        WaitFor([this] { return !IsHeld(); }, end == End::Hauled ? kSecond : 4);
        if (end == End::Hauled) {
            // It started twelve away, so this shows that it was really pulled.
            EXPECT_LT(distance(Hero().Position(), boss.Position()), 4);
            EXPECT_EQ(boss.m_AI->CurrentState(), ATTACK);
        }
        KillAll();
        ExpectNothingLeft();
    }
}

TEST_F(BossTest, TheButcherSavesHisHookForAHeroWhoKeepsAway) {
    AIBase& boss = *SpawnPuppet(5003, 0, 13).m_AI;
    // From z 13, a hero at 8.6 is 4.4 away, under the 4.5 the hook needs, so the next skill is
    // taken. At 8.4 it is 4.6 away and the hook comes. The third choice follows with both of those
    // still cooling down, which leaves ATTACK3.
    for (const auto& [z, skill] : {std::pair{8.6f, ATTACK1}, {8.4f, WARNNING}, {8.4f, ATTACK3}}) {
        Hero().Teleport({0, 0, z});
        boss.RandomAction();
        EXPECT_EQ(boss.CurrentState(), skill);
    }
}

TEST_F(BossTest, AHookThatMissesOrIsLostFreesTheButcher) {
    MonsterLogic& boss = SpawnPuppet(5003, 0, 13);
    boss.m_AI->TranslateState(WARNNING);
    // Steps aside after the aim was taken, so the hook flies past.
    Hero().Teleport({3, 0, 7});
    for (const bool lost : {false, true}) {
        boss.m_AI->TranslateState(ATTACKING);
        if (lost)
            Shown(kHook).at(0)->Hide();
        WaitFor([] { return Shown(kHook).empty(); }, 2 * kSecond);
        // Both a miss and a hook that vanishes must lead on to ATTACKEND, or the boss would stay
        // in ATTACKING.
        EXPECT_EQ(boss.m_AI->CurrentState(), ATTACKEND);
    }
    EXPECT_EQ(Hurts, 0);
}

TEST_F(BossTest, TrapsGrowAsNearTheHeroAsTheyCanAndHoldItForAWhile) {
    MonsterWeaponBase& weapon = *SpawnPuppet(5001, 0, 13).m_Weapon;
    // Once with room on all sides, and once in a corner where the traps cannot lie around the
    // hero.
    for (const Vec3 place : {kMiddle, Vec3{3.6f, 0, -1}}) {
        Hero().Teleport(place);
        weapon.SavePlayerUnitPosition();
        weapon.Attack2();
        ASSERT_THAT(Shown(kTrap), SizeIs(8));
        for (const Entity* trap : Shown(kTrap)) {
            if (place == kMiddle)
                EXPECT_LE(distance(Flat(trap->Position()), place), 2);
            else
                EXPECT_EQ(trap->Position().z, 3) << "not all under its feet, which would kill it";
        }

        // Puts the hero right on a trap, so that the catch does not depend on where they grew.
        Hero().Teleport(Flat(Shown(kTrap)[0]->Position()));
        WaitFor([this] { return IsHeld(); }, 3);
        const std::int64_t caught = Time::Frame();
        WaitFor([this] { return !IsHeld(); });
        EXPECT_NEAR(Time::Frame() - caught, 100, 1);
        // The next turn counts its eight traps anew, so the room is emptied first.
        WaitFor([] { return Bullets().empty(); });
    }
}

TEST_F(BossTest, AStoneHurtsTheHeroUnderItOrElseShatters) {
    MonsterWeaponBase& weapon = *SpawnPuppet(5002, 0, 13).m_Weapon;
    for (const bool dodges : {false, true}) {
        weapon.SavePlayerUnitPosition();
        // Moves after the place was saved, so the stones still come down where the hero was.
        if (dodges)
            Hero().Teleport({3, 0, 0});
        Hurts = 0;
        weapon.Attack1();
        // Counted before they land, because shards appear afterwards.
        const std::size_t stones = Bullets().size();
        Frames(4);
        EXPECT_EQ(Hurts, dodges ? 0 : 1);
        // A stone that shatters leaves 8 shards, and the one that hits the hero leaves none. With
        // three stones that would be 24 after a dodge and 16 after a hit.
        EXPECT_THAT(Shown(kShard), SizeIs(8 * (dodges ? stones : stones - 1)));
        WaitFor([] { return Bullets().empty(); });
    }
}

TEST_F(BossTest, TheShockWaveHurtsOnlyInsideItsMarkedLane) {
    // At z 10 a hero 0.9 to the side is in the lane and one at 1.1 is out. At z 14 it is behind
    // the titan; at 4 it is just inside the far end and at 3.2 beyond it.
    const struct {
        Vec3 place;
        int hurts;
    } cases[] = {{{0.9f, 0, 10}, 3}, {{0, 0, 4}, 1}, {{0, 0, 3.2f}, 0}, {{1.1f, 0, 10}, 0}, {{0, 0, 14}, 0}};

    for (const auto& each : cases) {
        // The lane is laid towards the hero, so it stands in the middle until the marker is shown.
        Hero().Teleport(kMiddle);
        MonsterLogic& titan = SpawnType(5002, 0, 12);
        WaitFor([&] { return titan.m_AI->CurrentState() == CHASE; });
        titan.m_AI->TranslateState(RECTWARNNING);
        // In the marker's own space the lane runs from -1 to 1 in x and from 0 to 1 in z, whatever
        // its place and length. The next check ties the expected hurts to the lane that the player
        // sees.
        const Vec3 inLane = Shown(40015).at(0)->GetNode().InverseTransformPoint(each.place);
        EXPECT_EQ(std::abs(inLane.x) < 1 && inLane.z > 0 && inLane.z<1, each.hurts> 0);

        // Goes to the place under test only now, as the marker stays where it was laid.
        Hero().Teleport(each.place);
        Hurts = 0;
        WaitFor([&] { return titan.m_AI->CurrentState() == IDLE; });
        EXPECT_EQ(Hurts, each.hurts);
        KillAll();
    }
}

TEST_F(BossTest, VolleysWhoseBossIsGoneAreDropped) {
    // The second number is how many bullets the first volley has.
    for (const auto& [type, first] : {std::pair{5001, 7}, {5003, 1}}) {
        SpawnPuppet(type, 0, 13).m_Weapon->Attack4();
        Frames(1);
        ASSERT_THAT(Bullets(), SizeIs(first));
        // Ids get smaller with each new entity, so a bullet with an id below this one would come
        // from a later volley.
        const int newest = Bullets().back()->Id();
        KillAll();
        // Two seconds outlast the longest burst, whose fifth volley would come one second after
        // the first.
        for (int frame = 0; frame < 2 * kSecond; ++frame, Frames(1))
            for (const Entity* bullet : Bullets())
                ASSERT_GE(bullet->Id(), newest) << "serial ids count down";
        ExpectNothingLeft();
    }
}

} // namespace
} // namespace Kavren
