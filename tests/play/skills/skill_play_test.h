#pragma once

#include "battle/hero/player_logic.h"
#include "monsters/monster_logic.h"
#include "play/fixture/play_test.h"

#include <map>

namespace Kavren {

class SkillManagerBase;

/// A real battle, set up so that one skill at a time can be measured. The hero has 100 attack and 400 HP.
class SkillPlayTest : public PlayTest {
protected:
    static constexpr std::int64_t kDummyHp = 1'000'000'000;
    /// A frame adds a fiftieth of a second to the clocks of skills and buffs.
    static constexpr int kTicksPerSecond = 50;

    /// Enters the quiet room, where the hero holds its fire until `OpenFire`.
    void Enter();
    /// Saves the run as a room's start does, and continues it from the menu in a new battle.
    void LeaveAndContinue();
    void OpenFire(bool open = true);

    PlayerData& Data() { return *Hero().m_PlayerData; }
    SkillManagerBase& Skills();
    /// A monster that has landed, stays where it is, does no harm and takes any amount of it.
    MonsterLogic& Dummy(float x = 0, float z = 6, int row = 2);
    static std::int64_t Lost(const MonsterLogic& dummy) { return kDummyHp - dummy.m_MonsterData->Hp; }
    static int CountEntities(std::string_view className);

    // Each of these runs a frame.

    /// A bullet strikes the monster; tells what that cost it.
    std::int64_t Hit(MonsterLogic& monster);
    /// How often each amount of damage was dealt in so many hits.
    std::map<std::int64_t, int> Tally(MonsterLogic& monster, int hits);
    /// The gun reports shots, without bullets.
    void Shots(int count);
    /// A monster's attack reaches the hero.
    void Suffer(std::int64_t damage);

    /// What has floated over the hero or a monster since the last call, without empty texts.
    std::vector<OnHpChangeEvent> TakeFloated();
    std::vector<std::string> TakeFloatedTexts();

private:
    Object m_Listener;
    std::vector<OnHpChangeEvent> m_Floated;
};

} // namespace Kavren
