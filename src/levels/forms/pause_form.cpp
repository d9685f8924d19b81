/*
 * Holds the battle while the player looks at the hero's state, then either resumes it or, after a
 * confirmation, leaves for the menu. OnOpen takes the pause and wires the buttons, while the
 * figures and skill rows come from a separate call to Fill.
 */
#include "levels/forms/pause_form.h"

#include "levels/forms/skill_ui_base.h"
#include "levels/game/game_base.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/assets/sound_extension.h"
#include "shell/forms/texts.h"
#include "shell/procedures/procedure_main.h"

#include <fmt/core.h>

namespace Kavren {

void PauseForm::Bind(Fields& fields) {
    fields.Required("m_SkillUiBase", m_SkillUiBase);
    fields.Required("Container", Container);
    fields.Required("m_NoSkillsHint", m_NoSkillsHint);
    fields.Required("AttackText", AttackText);
    fields.Required("HpText", HpText);
    fields.Required("ConfirmPanel", ConfirmPanel);
    fields.Required("m_ResumeButtons", m_ResumeButtons);
    fields.Required("m_HomeButton", m_HomeButton);
    fields.Required("m_YesButton", m_YesButton);
    fields.Required("m_NoButtons", m_NoButtons);
}

void PauseForm::OnOpen(const FormData& userData) {
    auto* procedure = OpenedFor<ProcedureMain>(userData);
    // Returning before PauseGame leaves no pause behind that a button without a listener could
    // never lift.
    if (!procedure)
        return;
    GameBase::PauseGame(*this);
    // Several buttons share this action. ResumeGame names the same form as PauseGame did, so the
    // two calls must stay paired.
    for (Button* resume : m_ResumeButtons)
        resume->AddListener([this] {
            SoundExtension::PlaySound(SoundExtension::kButtonSound);
            GameBase::ResumeGame(*this);
            Close(true);
        });
    // Home only brings up the confirmation; the run is given up by the yes button alone, and a no
    // button just hides the panel.
    m_HomeButton->AddListener([this] { ConfirmPanel->SetActive(true); });
    for (Button* no : m_NoButtons)
        no->AddListener([this] { ConfirmPanel->SetActive(false); });
    // The procedure is a local pointer, not a member, so it is captured by value to remain usable
    // after OnOpen returns.
    m_YesButton->AddListener([this, procedure] {
        procedure->GotoMenu();
        Close(true);
    });
}

void PauseForm::Fill(const PlayerData& hero, const std::vector<int>& learnedSkillIds) {
    // Rows are added and none removed, so a second call on the same form would list the skills
    // twice.
    for (const int id : learnedSkillIds)
        m_SkillUiBase->Instantiate(Container).Require<SkillItemUI>().Init(id);
    m_NoSkillsHint->SetActive(learnedSkillIds.empty());
    AttackText->SetText(fmt::format("{}： {}", Translate("PauseForm.PlayerAttack"), hero.AttackValue));
    HpText->SetText(fmt::format("{}： {}", Translate("PauseForm.PlayerHPValue"), hero.HpValue));
}

} // namespace Kavren
