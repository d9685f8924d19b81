/*
 * Fills a skill card from the DRSkill table and, where asked, makes it a toggle. SkillItemUI sets
 * icon and title, and SkillUiBase adds a description that waits for RotateDone. After
 * AddButtonEvent, taps go to OnClickCurrentSkillBtn, which reports them on the event bus.
 */
#include "levels/forms/skill_ui_base.h"

#include "battle/skills/skill_manager_base.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/events/level_events.h"
#include "shell/forms/texts.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"

namespace Kavren {

void SkillItemUI::Bind(Fields& fields) {
    fields.Required("SkillImg", SkillImg);
    fields.Required("Name", Name);
}

void SkillItemUI::Init(int skillId) {
    SkillID = skillId;
    Name->SetText(Translate(GameEntry::Table<DRSkill>().Get(skillId).Title));
    SkillImg->Picture = SkillManagerBase::SkillIcon(skillId);
}

void SkillUiBase::Bind(Fields& fields) {
    SkillItemUI::Bind(fields);
    fields.Required("m_Description", m_Description);
    // A layout may have no tick mark, so TickObj can stay null and is checked before use.
    fields.Optional("TickObj", TickObj);
}

void SkillUiBase::Init(int skillId, const std::vector<std::string>& values) {
    SkillItemUI::Init(skillId);
    m_Description->SetText(
        FillSlots(Translate(GameEntry::Table<DRSkill>().Get(skillId).DescriptionInGame), values));
    m_Description->GetNode().SetActive(false);
}

void SkillUiBase::RotateDone() {
    m_Description->GetNode().SetActive(true);
}

void SkillUiBase::AddButtonEvent() {
    Button& button = GetNode().GetOrAdd<Button>();
    // Clearing first keeps a second call from making one tap flip the choice twice.
    button.RemoveAllListeners();
    button.AddListener([this] { OnClickCurrentSkillBtn(); });
}

void SkillUiBase::OnClickCurrentSkillBtn() {
    if (IsLock)
        return;
    IsChosen = !IsChosen;
    if (TickObj)
        TickObj->SetActive(IsChosen);
    // Fired after the flip, so a listener that looks at the card finds the new IsChosen.
    GameEntry::Event().Fire(OnChoseSkillEvent{this});
}

} // namespace Kavren
