/*
 * Fills the missions page with one instantiated row per table entry.
 */
#include "menu/missions/mission_panel_ctrl.h"

#include "menu/missions/mission_ui_item.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "shell/game_entry.h"

namespace Kavren {

void MissionPanelCtrl::Bind(Fields& fields) {
    fields.Required("m_MissionUIItemPrefab", m_MissionUIItemPrefab);
    fields.Required("m_MissionContent", m_MissionContent);
}

void MissionPanelCtrl::CreateMissionUIItem() {
    // By reference, because InitUI keeps the row's address; a copy would be gone after its turn of
    // the loop.
    for (const DRMission& row : GameEntry::Table<DRMission>().All())
        m_MissionUIItemPrefab->Instantiate(m_MissionContent).Require<MissionUIItem>().InitUI(row);
}

} // namespace Kavren
