/*
 * Leads the player from three spinning reels to one confirmed skill. OnOpen holds the battle and
 * plays the entrance, after which ShowSkills deals the first offer to the reels. A tap on a
 * stopped reel swaps to the confirm panel, and TakeSkill lets the battle go on and hands the
 * choice to the SkillManager. A refresh video deals a new offer onto the same reels.
 */
#include "levels/forms/skill_form.h"

#include "battle/hero/player_logic.h"
#include "battle/skills/skill_manager.h"
#include "levels/forms/skill_form_entrance.h"
#include "levels/forms/skill_select_ctrl.h"
#include "levels/forms/skill_ui_base.h"
#include "levels/game/game_base.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "shell/assets/sound_extension.h"
#include "shell/forms/texts.h"
#include "shell/procedures/procedure_main.h"
#include "shell/sdk/sdk_manager.h"
#include "shell/tables/battle_rows.h"

namespace Kavren {
namespace {
constexpr int kPickSound = 10001;
}

void SkillForm::Bind(Fields& fields) {
    fields.Required("TopBar", TopBar);
    fields.Required("Content", Content);
    fields.Required("TitleText", TitleText);
    fields.Required("SkillSelectCtrlList", SkillSelectCtrlList);
    fields.Required("FirstSkillPanel", FirstSkillPanel);
    fields.Required("ConfirmChosenSkillPanel", ConfirmChosenSkillPanel);
    fields.Required("ChosenSkillBase", ChosenSkillBase);
    fields.Required("ReceiveBtn", ReceiveBtn);
    fields.Required("DoubleBtn", DoubleBtn);
    fields.Required("RefreshButton", RefreshButton);
}

void SkillForm::OnOpen(const FormData& userData) {
    m_ProcedureMain = OpenedFor<ProcedureMain>(userData);
    // Without its procedure the form wires nothing and does not pause the battle.
    if (!m_ProcedureMain)
        return;
    // The cast is to a reference, so a skill manager of another type throws std::bad_cast here
    // instead of leaving a null pointer.
    m_CurrentSkillManager = &dynamic_cast<SkillManager&>(m_ProcedureMain->Skills());
    ReceiveBtn->AddListener([this] {
        SoundExtension::PlaySound(SoundExtension::kButtonSound);
        TakeSkill(false);
    });
    DoubleBtn->AddListener([this] {
        SdkManager::OfferVideo(*this, RewardIndex::RebornOrDouble, [this] {
            SdkManager::LogAppEvent("watchADdouble");
            TakeSkill(true);
        });
    });
    RefreshButton->AddListener([this] {
        SdkManager::OfferVideo(*this, RewardIndex::SkillRefresh, [this] { RefreshSkillCallBack(); });
    });

    TitleText->SetText(FillSlots(Translate("SkillForm.TopTitle"), {std::to_string(Hero().Level)}));
    // A re-roll paid for before the first offer would be overwritten by it.
    Group().Interactable = false;
    PlaySkillFormEntrance(*TopBar, *Content, [this] {
        Group().Interactable = true;
        ShowSkills(m_CurrentSkillManager->GetRandomSkillList_First());
    });
    GameBase::PauseGame(*this);
}

// The offer needs at least one id per reel, since at() throws on a shorter one.
void SkillForm::ShowSkills(const std::vector<int>& offer) {
    int rollCount = 0;
    for (size_t i = 0; i < SkillSelectCtrlList.size(); ++i) {
        const int offered = offer.at(i);
        std::vector<int> ids = SkillManager::Get3RandomSkillIdList();
        // A reel stops on its first card, so the offered skill goes there; the random ids behind
        // it are only seen rolling past.
        ids.front() = offered;
        std::vector<std::vector<std::string>> values;
        for (const int id : ids)
            values.push_back(m_CurrentSkillManager->CalcSkillValue(Hero(), id));
        // Three reels get 3, 6 and 9 passes, so they stop one after another. Steps of three are
        // full turns of three cards, which bring the first card back to the middle.
        rollCount += 3;
        SkillSelectCtrlList[i]->Init(ids, rollCount, values,
                                     [this, offered] { OnClickChosenSkillBtn(offered); });
    }
}

void SkillForm::OnClickChosenSkillBtn(int skillId) {
    SoundExtension::PlaySound(kPickSound);
    FirstSkillPanel->SetActive(false);
    ConfirmChosenSkillPanel->SetActive(true);
    ChosenSkillBase->Init(skillId, m_CurrentSkillManager->CalcSkillValue(Hero(), skillId));
    // Init hides the description, and no reel stops on this panel to reveal it, so it is shown by
    // hand.
    ChosenSkillBase->RotateDone();
    DoubleBtn->GetNode().SetActive(GameEntry::Table<DRSkill>().Get(skillId).CanDouble == 1);
}

void SkillForm::RefreshSkillCallBack() {
    ShowSkills(m_CurrentSkillManager->GetRandomSkillList_Refresh());
    SdkManager::LogAppEvent("watchADrefresh");
}

void SkillForm::TakeSkill(bool doubled) {
    GameBase::ResumeGame(*this);
    // The id is read from the confirm card, so OnClickChosenSkillBtn must have filled it first.
    m_CurrentSkillManager->SelectSkillComplete(ChosenSkillBase->SkillID, doubled);
    Close(true);
}

// Valid only once the game has its hero, as m_MyPlayer is followed unchecked.
const PlayerData& SkillForm::Hero() const {
    return *m_ProcedureMain->Game().m_MyPlayer->m_PlayerData;
}

} // namespace Kavren
