/*
 * Checks the order of callbacks in the state machine and in an actor's list of buffs. The helper
 * types append a mark to a shared string whenever they are called, so one comparison at the end
 * covers which calls came and in what order. The string must outlive the machine or actor, because
 * the helpers refer to it.
 */
#include "battle/entity/actor_entity.h"
#include "battle/state_machine.h"

#include <gtest/gtest.h>

namespace Kavren {

namespace {

/// Writes its letter when entered, and the capital for each tick.
struct LetterState : StateTemplate<std::string> {
    LetterState(std::string& log, char letter) : StateTemplate(log), Letter(letter) {}
    void OnEnter() override { owner += Letter; }
    void OnStay() override { owner += static_cast<char>(std::toupper(Letter)); }
    char Letter;
};

struct Dummy : ActorEntity {
    bool IsDead() const override { return false; }
    void OnDead() override {}
};

/// Lasts one refresh.
struct FleetingBuff : BuffBase {
    FleetingBuff(ActorEntity& actor, int id, std::string& log) : BuffBase(actor, id), Log(log) {}
    void OnAdd() override { Log += "+" + std::to_string(m_BuffId); }
    void OnUpdate() override { m_ActorEntity.RemoveBuff(m_BuffId); }
    void OnRemove() override { Log += "-" + std::to_string(m_BuffId); }
    std::string& Log;
};

} // namespace

TEST(StateMachine, EntersTheFirstStateAndReentersTheCurrent) {
    std::string log;
    StateMachine<int> machine;
    machine.AddState(2, std::make_unique<LetterState>(log, 'a'));
    machine.AddState(5, std::make_unique<LetterState>(log, 'b'));
    // The number 5 is taken, so this state is ignored and no x appears in the log.
    machine.AddState(5, std::make_unique<LetterState>(log, 'x'));
    // No state has the number 9, so the machine stays in its first state, which it entered without
    // being told to.
    machine.TranslateState(9);
    machine.OnUpdate();
    machine.TranslateState(5);
    machine.TranslateState(5);
    machine.OnUpdate();
    EXPECT_EQ(log, "aAbbB");
}

TEST(ActorEntity, HoldsOneBuffOfAnIdAndSkipsNoneThatEndTogether) {
    std::string log;
    Dummy actor;
    // The second 1 is dropped while the first is held, so it logs nothing.
    for (const int id : {1, 2, 1, 3})
        actor.AddBuff(std::make_shared<FleetingBuff>(actor, id, log));
    actor.OnUpdate(0, 0);
    // The buffs remove themselves during the refresh, the newest first. A plain forward walk over
    // the shrinking list would skip the neighbour of each one removed.
    EXPECT_EQ(log, "+1+2+3-3-2-1");
}

} // namespace Kavren
