/*
 * Writes two counters, once per OnInit: the plays left from the profile and the best room from the
 * static player record, which must therefore be loaded by then. The 3 is fixed text.
 */
#include "menu/leaderboard/endless_ui_ctrl.h"

#include "menu/leaderboard/leader_board_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/text.h"
#include "shell/profile/profile.h"

#include <fmt/core.h>

namespace Kavren {

void EndlessUiCtrl::Bind(Fields& fields) {
    fields.Required("m_RestTimesText", m_RestTimesText);
    fields.Required("m_BestRecordText", m_BestRecordText);
}

void EndlessUiCtrl::OnInit() {
    m_RestTimesText->SetText(
        fmt::format("{}/3", ProfileReader::GetGlobalData(Constant::Game::RestTimesToPlayEndlessMode)));
    m_BestRecordText->SetText(
        fmt::format("Best of The Week : {}", LeaderBoardManager::m_PlayerRankData.PassLvNum));
}

} // namespace Kavren
