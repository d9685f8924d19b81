#pragma once

#include "shell/tables/asset_rows.h"
#include "shell/tables/battle_rows.h"
#include "shell/tables/level_rows.h"
#include "shell/tables/menu_rows.h"

namespace Kavren {

/// Calls `visit` with a blank row of each of the game's tables, in the order they are loaded.
///
/// A row's `Columns` lists its fields in file order. The bake writes through that list and the game reads
/// through it, so the two cannot drift apart.
template <class Visit>
void ForEachTable(Visit&& visit) {
    visit(DREntity());
    visit(DRMusic());
    visit(DRScene());
    visit(DRSound());
    visit(DRUIForm());
    visit(DRUISound());
    visit(DRMonster());
    visit(DRWeapon());
    visit(DRPlayer());
    visit(DRSkill());
    visit(DREquipment());
    visit(DREquipmentSkill());
    visit(DRTrain());
    visit(DRMission());
    visit(DRExperienceTable());
    visit(DRLevelData());
    visit(DRQuestion());
    visit(DRStore());
    visit(DRPlayerNames());
    visit(DRGuideDance());
}

} // namespace Kavren
