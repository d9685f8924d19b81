/*
 * Offers two ways out of an interrupted run: continue it through the procedure, or reset its data.
 * Either choice hides the panel. OnInit adds both listeners at each call, so it should run once
 * per panel.
 */
#include "menu/main/pop_up_panel_ctrl.h"

#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "shell/procedures/game_manager.h"
#include "shell/procedures/procedure_menu.h"

namespace Kavren {

void PopUpPanelCtrl::Bind(Fields& fields) {
    fields.Required("m_ContinueButton", m_ContinueButton);
    fields.Required("m_QuitButton", m_QuitButton);
}

void PopUpPanelCtrl::OnInit(ProcedureMenu& procedure) {
    GetNode().SetActive(true);
    m_ContinueButton->AddListener([this, &procedure] {
        procedure.StartGame();
        GetNode().SetActive(false);
    });
    m_QuitButton->AddListener([this] {
        GameManager::ResetGameDataOnQuitGame();
        GetNode().SetActive(false);
    });
}

} // namespace Kavren
