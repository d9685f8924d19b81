/*
 * Runs each monster type in the table through its first attack and checks, in frames, how long
 * each state lasts and when the weapon is used. The rows of that table are the parameters of two
 * tests. The first swaps in a weapon that only records frames, then lets a fresh monster with its
 * own weapon hurt the hero and be shot. The second finds the states a type can take and kills a
 * new monster in each.
 */
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/core/time.h"
#include "play/monsters/arena.h"

namespace Kavren {
namespace {

using enum AIBase::MonsterState;

struct Link {
    MonsterState state;
    /// In counted seconds.
    float lasts;
};

/// A type's opening attack on a hero within its reach.
struct Opening {
    int type;
    // States that follow straight on from one another after the first idling or chasing. One left
    // out in between would make the next link last no time and fail.
    std::vector<Link> chain;
    /// When the weapon is used: in which state, and how far into it.
    Link blow;
};

// GoogleTest finds this by its name and argument type and prints the type number instead of raw
// bytes.
void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.type;
}

const Opening kOpenings[] = {
    {3001, {{ATTACKEND, 0.767f}}, {ATTACKEND, 0.4f}},
    {3002, {{ATTACK, 1.167f}}, {ATTACK, 0.24f}},
    {3003, {{ATTACKEND, 0.767f}}, {ATTACKEND, 0.4f}},
    {3004, {{ATTACK, 0.95f}}, {ATTACK, 0.1f}},
    {3005, {{ATTACK, 1.13f}}, {ATTACK, 0.25f}},
    {3006, {{ATTACK, 1}}, {ATTACK, 0.3f}},
    {3012, {{ATTACK, 1.05f}}, {ATTACK, 0.1f}},
    {3013, {{JUMP, 1}, {ATTACK, 0.9f}}, {ATTACK, 0.2f}},
    {4001, {{ATTACK, 1.167f}}, {ATTACK, 0.3f}},
    {4002, {{BURROWDOWN, 2}, {BURROWUP, 0.75f}, {ATTACK, 0.29f}, {IDLE, 2}}, {ATTACK, 0.11f}},
    {4003, {{BURROWDOWN, 1}, {BURROWUP, 0.75f}, {ATTACK, 1}, {IDLE, 2}}, {ATTACK, 0.11f}},
    {4004, {{ATTACK, 1.05f}, {IDLE, 1}}, {ATTACK, 0.3f}},
    {4005, {{ATTACK, 1.05f}}, {ATTACK, 0.2f}},
    {4006, {{ATTACK, 1.1f}}, {ATTACK, 0.25f}},
    {4007, {{WARNNING, 1.5f}, {ATTACK, 1}}, {ATTACK, 0.1f}},
    {4008, {{ATTACK, 1.333f}}, {ATTACK, 0.3f}},
    {4009, {{ATTACK, 1}}, {ATTACK, 0.2f}},
    {4010, {{WARNNING, 1.5f}, {ATTACK, 0.15f}, {ATTACK1, 0.5f}}, {ATTACK1, 0.2f}},
    {4011, {{PREATTACK, 0.367f}, {ATTACKING, 1}, {ATTACKEND, 0.4f}}, {ATTACKING, 0}},
    {4012, {{ATTACK, 0.95f}}, {ATTACK, 0.1f}},
    {4013, {{ATTACK, 1.167f}}, {ATTACK, 0.24f}},
    {4014, {{PREATTACK, 0.6f}, {ATTACKING, 1}, {ATTACKEND, 0.767f}}, {ATTACKEND, 0.1f}},
    {4015, {{ATTACKEND, 0.767f}}, {ATTACKEND, 0.4f}},
    {4016, {{ATTACK, 1}}, {ATTACK, 0.3f}},
    {4017, {{CIRCLEWARNNING, 1.5f}, {ATTACK, 0.95f}}, {ATTACK, 0.2f}},
    {4018, {{ATTACK, 0.95f}}, {ATTACK, 0.1f}},
    {4019, {{WARNNING, 1.5f}, {ATTACK, 1.05f}, {IDLE, 2}}, {ATTACK, 0.3f}},
    {5001, {{ATTACK, 1.1f}}, {ATTACK, 0.1f}},
    {5002, {{ATTACK, 0.933f}}, {ATTACK, 0.3f}},
    {5003, {{ATTACK, 0.933f}}, {ATTACK, 0.5f}},
    {5004, {{CIRCLEWARNNING, 1.25f}, {ATTACK, 0.933f}}, {ATTACK, 0.3f}},
};

/// Only notes the frames in which it is used.
struct SpyWeapon : MonsterWeaponBase {
    explicit SpyWeapon(std::vector<std::int64_t>& frames) : uses(frames) {}
    void Attack(ActorEntity&) override { Attack(); }
    void Attack() override { uses.push_back(Time::Frame()); }

    std::vector<std::int64_t>& uses;
};

class MonsterTypeTest : public ArenaTest, public testing::WithParamInterface<Opening> {
protected:
    void KeepHeroInFrontOf(const MonsterLogic& monster) {
        Hero().Teleport(Flat(monster.Position()) + monster.GetNode().Forward() * 0.9f);
    }

    void ExpectTheOpeningOnTime() {
        const Handle<MonsterLogic> monster = &SpawnType(GetParam().type);
        std::vector<std::int64_t> uses;
        monster->m_Weapon = std::make_unique<SpyWeapon>(uses);
        monster->m_Weapon->OnInit(*monster);
        // Counts the frames for which the state passes the test, holding the hero in reach
        // meanwhile. A dead or vanished monster ends the count too, so it shows as a span that is
        // too short.
        const auto runWhile = [&](const std::function<bool(MonsterState)>& stays) {
            const std::int64_t start = Time::Frame();
            WaitFor([&] {
                if (!monster || monster->IsDead() || !stays(monster->m_AI->CurrentState()))
                    return true;
                KeepHeroInFrontOf(*monster);
                return false;
            });
            return Time::Frame() - start;
        };

        EXPECT_NEAR(runWhile([](MonsterState state) { return state == IDLE || state == CHASE; }), kSecond, 2);
        for (const Link& link : GetParam().chain) {
            SCOPED_TRACE(static_cast<int>(link.state));
            const std::int64_t entered = Time::Frame();
            EXPECT_THAT(runWhile([&](MonsterState state) { return state == link.state; }),
                        TicksFor(link.lasts));
            if (link.state == GetParam().blow.state) {
                // All uses so far are counted, so one in an earlier state fails as well.
                EXPECT_THAT(uses, testing::SizeIs(1));
                // A failed size check does not end the test, so the empty vector has to be caught
                // here.
                EXPECT_THAT(uses.empty() ? -1 : uses[0] - entered, TicksFor(GetParam().blow.lasts));
            }
        }
        KillAll();
    }
};

TEST_P(MonsterTypeTest, AttacksOnTimeHurtsCanBeShotAndLeavesNothingBehind) {
    ExpectTheOpeningOnTime();

    Hero().Teleport(kMiddle);
    Hurts = 0;
    const MonsterLogic& monster = SpawnType(GetParam().type);
    // A type that opens with ATTACKEND, such as 3001, has the hero kept in front of it; the others
    // must manage a hit by themselves.
    const bool hopsAtRandom = GetParam().chain[0].state == ATTACKEND;
    WaitFor(
        [&] {
            if (hopsAtRandom)
                KeepHeroInFrontOf(monster);
            return Hurts > 0;
        },
        60 * kSecond);

    Hero().Teleport(kMiddle);
    Hero().m_PlayerData->AttackValue = 1000;
    LetHeroFire(true);
    WaitFor([] { return Battle::Monsters().empty(); }, 60 * kSecond);
    ExpectNothingLeft();
}

TEST_P(MonsterTypeTest, CanBeKilledInEachOfItsStates) {
    std::vector<MonsterState> states;
    AIBase& probe = *SpawnPuppet(GetParam().type).m_AI;
    for (int id = 0; id <= static_cast<int>(ATTACKEND); ++id) {
        // Each id is tried on the same puppet, and only those that become the current state are
        // kept, so a type with fewer states needs no list of its own.
        probe.TranslateState(static_cast<MonsterState>(id));
        if (probe.CurrentState() == static_cast<MonsterState>(id))
            states.push_back(probe.CurrentState());
    }
    KillAll();

    for (const MonsterState state : states) {
        SCOPED_TRACE(static_cast<int>(state));
        Hero().Teleport({0, 0, 3});
        MonsterLogic& monster = SpawnType(GetParam().type);
        WaitFor([&] { return monster.m_AI->CurrentState() != IDLE; });
        if (monster.m_AI->CurrentState() != state)
            monster.m_AI->TranslateState(state);
        Frames(13);
        KillAll();
        ExpectNothingLeft();
    }
}

// Each type number becomes a test name, and names must be unique, so a type may have only one row.
INSTANTIATE_TEST_SUITE_P(All, MonsterTypeTest, testing::ValuesIn(kOpenings),
                         [](const auto& test) { return std::to_string(test.param.type); });

} // namespace
} // namespace Kavren
