/*
 * Reaches into the running battle directly, without touches. Hero() doubles as the test for a
 * battle: whatever needs one asks it first and throws DriveError if it is null. Spawn and Learn
 * also check their table row before they change the game.
 */
#include "drive/battle.h"

#include "battle/skills/skill_manager_base.h"
#include "drive/driver.h"
#include "levels/game/game_base.h"
#include "levels/rooms/check_point_wave_base.h"
#include "monsters/monster_logic.h"
#include "platform/scene/scene.h"
#include "shell/game_entry.h"
#include "shell/procedures/procedure_main.h"
#include "shell/tables/rows.h"

#include <fmt/core.h>

namespace Kavren::Battle {

namespace {

void RequireBattle() {
    if (!Hero())
        throw DriveError("no battle is running");
}

template <class Row>
void RequireRow(int id) {
    if (!GameEntry::Table<Row>().Find(id))
        throw DriveError(fmt::format("the {} table has no row {}", Row::kTable, id));
}

// An inactive node rules out its whole subtree, so a wave under a disabled parent does not count.
bool HasLiveWave(const Node& node) {
    if (!node.ActiveInHierarchy())
        return false;
    const std::vector<Node*> children = node.Children();
    return node.Get<CheckPointWaveBase>() ||
           std::any_of(children.begin(), children.end(),
                       [](const Node* child) { return HasLiveWave(*child); });
}

} // namespace

PlayerLogic* Hero() {
    const ProcedureMain* procedure = ProcedureMain::Current();
    return procedure ? procedure->Game().m_MyPlayer.Get() : nullptr;
}

std::vector<MonsterLogic*> Monsters() {
    std::vector<MonsterLogic*> monsters;
    for (EntityLogic* entity : GameEntry::Entity().All())
        if (auto* monster = dynamic_cast<MonsterLogic*>(entity); monster && !monster->IsDead())
            monsters.push_back(monster);
    return monsters;
}

void WaitForWave(Driver& driver) {
    RequireBattle();
    driver.WaitFor(
        "the room's first wave", [] { return HasLiveWave(Scene::Root()); }, 600);
}

MonsterLogic& Spawn(Driver& driver, int row, Vec2 place) {
    RequireBattle();
    // Checked before the wait, so that a wrong row fails without running the game on.
    RequireRow<DRMonster>(row);
    // The start of a wave forgets the monsters that were there before it.
    WaitForWave(driver);
    // The floor is the x-z plane: a place of (2, 5) becomes the position (2, 0, 5).
    return EntityExtension::ShowMonster(row, {place.x, 0, place.y}, {.Summoned = true});
}

void Learn(int skillId, bool doubled) {
    RequireBattle();
    RequireRow<DRSkill>(skillId);
    // Current() cannot be null here, since Hero() has just returned a player through it.
    ProcedureMain::Current()->Skills().SelectSkillComplete(skillId, doubled);
}

} // namespace Kavren::Battle
