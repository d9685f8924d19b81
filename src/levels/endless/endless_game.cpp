#include "levels/endless/endless_game.h"

#include "levels/endless/endless_check_point.h"
#include "shell/procedures/procedure_main.h"

namespace Kavren {

void EndlessGame::OfferOpeningSkills() {
    SkillFormShowing = true;
    m_ProcedureMain.OpenForm(UIFormId::EndlessSkillForm);
}

void EndlessGame::Settle(FormLogic&) {
    static_cast<EndlessCheckPointManager&>(*m_CheckPointManager).m_EndlessLevelManager->GameEnd();
    EndlessLevelManager::GainRewardForSettlement(Level);
}

} // namespace Kavren
