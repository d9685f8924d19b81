/*
 * Deals the skill cards of an endless run and holds the battle paused until enough are picked.
 * Once the entrance animation ends, the cards are created; each tap then comes back as an event
 * that changes the list of chosen ids, and ShowChoice brings the title, the receive button and the
 * card locks into line with it. The skills are handed to the skill manager only on receipt.
 */
#include "levels/forms/endless_skill_form.h"

#include "battle/skills/skill_manager.h"
#include "levels/forms/skill_form_entrance.h"
#include "levels/forms/skill_ui_base.h"
#include "levels/game/game_base.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/assets/sound_extension.h"
#include "shell/forms/texts.h"
#include "shell/procedures/procedure_main.h"
#include "shell/sdk/sdk_manager.h"

#include <algorithm>

namespace Kavren {

void EndlessSkillForm::Bind(Fields& fields) {
    fields.Required("TopBar", TopBar);
    fields.Required("Content", Content);
    fields.Required("m_Container", m_Container);
    fields.Required("SkillSelectTitleText", SkillSelectTitleText);
    fields.Required("m_SkillUiBase", m_SkillUiBase);
    fields.Required("ReceiveBtn", ReceiveBtn);
    fields.Required("GetOneMoreBtn", GetOneMoreBtn);
}

void EndlessSkillForm::OnOpen(const FormData& userData) {
    m_ProcedureMain = OpenedFor<ProcedureMain>(userData);
    // Leaving here means nothing is subscribed and the battle is not paused.
    if (!m_ProcedureMain)
        return;
    GameEntry::Event().Subscribe(this, &EndlessSkillForm::ChoseSkillSuccess);
    ReceiveBtn->AddListener([this] { OnClickReceiveBtn(); });
    GetOneMoreBtn->AddListener([this] {
        SdkManager::OfferVideo(*this, RewardIndex::EndlessSkill, [this] { OneMoreSkillCallBack(); });
    });
    GameBase::PauseGame(*this);
    // No cards exist yet; this call fills in the title and keeps the receive button disabled while
    // the entrance plays.
    ShowChoice();
    PlaySkillFormEntrance(*TopBar, *Content, [this] { ShowSkills(); });
}

void EndlessSkillForm::ShowSkills() {
    const auto& skills = dynamic_cast<EndlessSkillManager&>(m_ProcedureMain->Skills());
    const PlayerData& hero = *m_ProcedureMain->Game().m_MyPlayer->m_PlayerData;
    for (const int id : skills.Get9RandomSkillIdList()) {
        SkillUiBase& card = m_SkillUiBase->Instantiate(m_Container).Require<SkillUiBase>();
        card.Init(id, skills.CalcSkillValue(hero, id));
        card.RotateDone();
        card.AddButtonEvent();
        SkillUiBaseList.push_back(&card);
    }
    // Without this flag the empty form would count as complete, since zero chosen satisfies a
    // minimum of zero cards.
    m_Dealt = true;
    ShowChoice();
}

void EndlessSkillForm::ChoseSkillSuccess(const OnChoseSkillEvent& event) {
    if (!event.Card)
        return;
    // A tap toggles: erase returns 0 when the id was not chosen, and only then is it added. A
    // skill dropped and picked again moves to the end of the order.
    if (std::erase(ChosenSkillIdList, event.Card->SkillID) == 0)
        ChosenSkillIdList.push_back(event.Card->SkillID);
    ShowChoice();
}

void EndlessSkillForm::OneMoreSkillCallBack() {
    GetOneMoreBtn->GetNode().SetActive(false);
    // Raising the limit makes a finished choice of three incomplete again, so ShowChoice unlocks
    // the remaining cards. The hidden button keeps the offer to one use.
    LimitNum = 4;
    ShowChoice();
    SdkManager::LogAppEvent("GetOneMoreSkill");
}

void EndlessSkillForm::ShowChoice() {
    SkillSelectTitleText->SetText(
        FillSlots(Translate("EndlessSkillForm.SelectSkill"), {std::to_string(LimitNum)}));
    // When the skills are running out there may be fewer cards than picks.
    const bool complete = m_Dealt && ChosenSkillIdList.size() >= std::min(LimitNum, SkillUiBaseList.size());
    ReceiveBtn->Interactable = complete;
    for (SkillUiBase* card : SkillUiBaseList) {
        // Only unchosen cards lock, so the player can still drop a pick and swap it, yet can't go
        // over the limit. IsChosen must already be up to date when the event arrives.
        card->IsLock = complete && !card->IsChosen;
        card->GetNode().Require<Button>().Interactable = !card->IsLock;
    }
}

void EndlessSkillForm::OnClickReceiveBtn() {
    SoundExtension::PlaySound(SoundExtension::kButtonSound);
    GameBase::ResumeGame(*this);
    // Nothing was learned while picking, so changes of mind leave no trace in the skill manager.
    for (const int id : ChosenSkillIdList)
        m_ProcedureMain->Skills().SelectSkillComplete(id);
    Close(true);
}

} // namespace Kavren
