/*
 * Builds the list of training rows and the line that sums up their gains. Rows look after their
 * own redraws; the panel listens only for UpdateTrainningEvent and then works the sum out again
 * from the saved levels.
 */
#include "menu/training/trainning_panel_ctrl.h"

#include "menu/training/sub_train_ui_item.h"
#include "menu/training/trainning_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "shell/events/menu_events.h"
#include "shell/forms/texts.h"
#include "shell/profile/profile.h"
#include "shell/utility/gold_utility.h"

#include <fmt/core.h>

namespace Kavren {

void TrainningPanelCtrl::Bind(Fields& fields) {
    fields.Required("m_TrainningUIItemPrefab", m_TrainningUIItemPrefab);
    fields.Required("m_TrainningContent", m_TrainningContent);
    fields.Required("m_SumContent", m_SumContent);
}

// Call it once per panel, as it neither clears the list nor drops an earlier subscription.
void TrainningPanelCtrl::CreateTrainningUIItem() {
    // The rows of the next chapter are listed too, locked, as something to look forward to.
    const int nextChapter = ProfileReader::GetGlobalData(Constant::Game::CurrentUnlockChapter) + 1;
    // With chapter 3 saved, a row with Unlock 4 is listed though still locked, and one with Unlock
    // 5 is left out.
    for (const DRTrain& row : GameEntry::Table<DRTrain>().All()) {
        if (row.Unlock <= nextChapter)
            m_TrainningUIItemPrefab->Instantiate(m_TrainningContent).Require<SubTrainUIItem>().InitUI(row);
    }
    GameEntry::Event().Subscribe<UpdateTrainningEvent>(this, [this](const auto&) { ShowSummary(); });
    ShowSummary();
}

void TrainningPanelCtrl::ShowSummary() {
    const auto part = [](const char* key, int value) {
        return fmt::format("{} + <color=#11d01aff>{}</color>   ", Translate(key),
                           GoldUtility::SwitchGoldUnit(value));
    };
    // Taken over every row of the table, including those not listed, which add nothing at level 0.
    const TrainningManager::Gain total = TrainningManager::CalculateTotoalEnhance();
    std::string summary = part("Training.Attack", total.Attack) + part("Training.HPMax", total.Hp);
    // The skill is no part of Gain, so it is read from the flag that Train saves.
    if (ProfileReader::GetGlobalData(Constant::Game::InitToLearnedSkill) == 1)
        summary += Translate("Training.SelectSkill") + " +1";
    m_SumContent->SetText(summary);
}

} // namespace Kavren
