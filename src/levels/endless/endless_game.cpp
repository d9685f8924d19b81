/*
 * Opens the skill choice of an endless run and, at its end, fills the results form from the run's
 * tallies.
 */
#include "levels/endless/endless_game.h"

#include "levels/endless/endless_check_point.h"
#include "levels/forms/endless_settlement_form.h"
#include "menu/leaderboard/leader_board_manager.h"
#include "shell/procedures/procedure_main.h"

namespace Kavren {

void EndlessGame::OfferOpeningSkills() {
    SkillFormShowing = true;
    m_ProcedureMain.OpenForm(UIFormId::EndlessSkillForm);
}

void EndlessGame::Settle(FormLogic& results) {
    // The cast is unchecked and the optional is dereferenced, so the endless manager must be in
    // place and its level manager created.
    EndlessLevelManager& run =
        *static_cast<EndlessCheckPointManager&>(*m_CheckPointManager).m_EndlessLevelManager;
    // GameEnd stamps the time GetConsumeTime subtracts from, and the rank update precedes the text
    // that reads the record.
    run.GameEnd();
    LeaderBoardManager::UpdatePlayerRankData(Level);

    auto& form = dynamic_cast<EndlessSettlementForm&>(results);
    form.SetBestRecordText();
    form.SetMaximunStraightRightAnswerCountText(run.MaximunStraightRightAnswerCount);
    form.SetConsumeTime(run.GetConsumeTime());
    form.SetLevelText(Level);
    form.SetTotalRightAnswerCountText(run.TotalRightAnswerCount);
    EndlessLevelManager::GainRewardForSettlement(Level);
}

} // namespace Kavren
