/*
 * Shows the outcome of an endless run: texts set from outside, a new-record mark decided on
 * opening, and a row for each reward event it accepts. The order matters: the form must be open
 * and subscribed before the rewards are paid, and the record must be updated between OnOpen and
 * SetBestRecordText.
 */
#include "levels/forms/endless_settlement_form.h"

#include "levels/forms/reward_item.h"
#include "levels/game/game_base.h"
#include "menu/leaderboard/leader_board_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/procedures/procedure_main.h"
#include "shell/utility/timer_utility.h"

#include <fmt/core.h>

namespace Kavren {

void EndlessSettlementForm::Bind(Fields& fields) {
    fields.Required("Return_Btn", Return_Btn);
    fields.Required("NewRecordObj", NewRecordObj);
    fields.Required("m_RewardItem", m_RewardItem);
    fields.Required("RewardContainer", RewardContainer);
    fields.Required("m_BestRecordText", m_BestRecordText);
    fields.Required("m_LevelText", m_LevelText);
    fields.Required("m_elapsedTimeText", m_elapsedTimeText);
    fields.Required("m_MaxStraightArCountText", m_MaxStraightArCountText);
    fields.Required("m_AllRightCountText", m_AllRightCountText);
}

void EndlessSettlementForm::OnOpen(const FormData&) {
    // Rewards reach the form as events rather than through a setter, so one announced before this
    // subscription would get no row.
    GameEntry::Event().Subscribe(this, &EndlessSettlementForm::CreateRewardItem);
    // The comparison needs the old record. Once this run has been entered in the leaderboard data,
    // the question can no longer be answered from it.
    NewRecordObj->SetActive(LeaderBoardManager::IsNewRecord(GameBase::Level));
    Return_Btn->AddListener([this] {
        // The return button both starts the way to the menu and closes the form, passing true to
        // skip the fade.
        ProcedureMain::Current()->GotoMenu();
        Close(true);
    });
}

void EndlessSettlementForm::SetBestRecordText() {
    // Reads the shared record at the time of the call, so it shows this run's result only if the
    // leaderboard data was updated first.
    const PlayerRankData& record = LeaderBoardManager::m_PlayerRankData;
    m_BestRecordText->SetText(fmt::format("Best Record : {},  Rank : {}", record.PassLvNum, record.rankNum));
}

void EndlessSettlementForm::SetMaximunStraightRightAnswerCountText(int count) {
    m_MaxStraightArCountText->SetText(fmt::format("Maximun Straight Right Amount :{}", count));
}

void EndlessSettlementForm::SetConsumeTime(int seconds) {
    m_elapsedTimeText->SetText("Elapsed Time:" + TimerUtility::ClockText(seconds));
}

void EndlessSettlementForm::SetLevelText(int lv) {
    m_LevelText->SetText(fmt::format("Level {}", lv));
}

void EndlessSettlementForm::SetTotalRightAnswerCountText(int count) {
    m_AllRightCountText->SetText(fmt::format("Total Right Amount :{}", count));
}

void EndlessSettlementForm::CreateRewardItem(const OnCreateRewardItemEvent& event) {
    // Equipment and vigor get no row here; other types are instantiated under the container in the
    // order their events arrive.
    if (event.Type != RewardItemType::Equipment && event.Type != RewardItemType::Vigor)
        m_RewardItem->Instantiate(RewardContainer).Require<RewardItem>().Initialize(event.Type, event.Amount);
}

} // namespace Kavren
