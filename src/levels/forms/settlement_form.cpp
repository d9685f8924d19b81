/*
 * Shows the results of a run and builds the reward list from events. OnOpen subscribes, and from
 * then on an OnCreateRewardItemEvent adds a card cloned from a template under Container. The text
 * setters write to bound fields, so Bind must have run before they are called.
 */
#include "levels/forms/settlement_form.h"

#include "levels/forms/reward_item.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/procedures/procedure_main.h"
#include "shell/tables/menu_rows.h"

#include <fmt/core.h>

namespace Kavren {

void SettlementForm::Bind(Fields& fields) {
    fields.Required("Return_Btn", Return_Btn);
    fields.Required("m_RewardItem", m_RewardItem);
    fields.Required("Container", Container);
    fields.Required("m_LeardBoardText", m_LeardBoardText);
    fields.Required("m_ChapterText", m_ChapterText);
}

void SettlementForm::OnOpen(const FormData&) {
    GameEntry::Event().Subscribe(this, &SettlementForm::CreateRewardItem);
    Return_Btn->AddListener([this] {
        ProcedureMain::Current()->GotoMenu();
        Close(true);
    });
}

// Two decimals are kept, so 87.456 reads as 87.46%.
void SettlementForm::SetLeaderBoardText(float rate) {
    m_LeardBoardText->SetText(fmt::format("you beat {:.2f}% of the players", rate));
}

void SettlementForm::SetChapterText(int chapter) {
    m_ChapterText->SetText(fmt::format("Chapter {}", chapter));
}

void SettlementForm::CreateRewardItem(const OnCreateRewardItemEvent& event) {
    // Honor gets no card on this form.
    if (event.Type == RewardItemType::Honor)
        return;
    RewardItem& item = m_RewardItem->Instantiate(Container).Require<RewardItem>();
    // For equipment the event carries a table id, and the row has to be looked up first; the other
    // types need only the amount.
    if (event.Type == RewardItemType::Equipment)
        item.Initialize(GameEntry::Table<DREquipment>().Get(event.EquipmentId), event.Amount);
    else
        item.Initialize(event.Type, event.Amount);
}

} // namespace Kavren
