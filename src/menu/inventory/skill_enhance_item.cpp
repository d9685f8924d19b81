/*
 * Fills one line for each skill bonus of an accessory. ListBonuses walks the accessory's bonuses
 * and, for each skill that the table knows, copies the template and has the copy's Initialize set
 * its title, icon and percentage.
 */
#include "menu/inventory/skill_enhance_item.h"

#include "battle/skills/skill_manager_base.h"
#include "menu/inventory/inventory_records.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/forms/texts.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"

#include <fmt/core.h>

namespace Kavren {

void SkillEnhanceItem::Bind(Fields& fields) {
    fields.Required("m_NameText", m_NameText);
    fields.Required("m_DescriptionText", m_DescriptionText);
    fields.Required("m_SkillIcon", m_SkillIcon);
}

void SkillEnhanceItem::ListBonuses(const InventoryItemData& accessory, const Template& line,
                                   Node& container) {
    for (const EquipmentSkillData& bonus : accessory.EquipSkillData) {
        // Text that is no number becomes 0 and then has to pass the same table lookup as every
        // other id.
        const int skillid = ParseInt(bonus.SkillType).value_or(0);
        // Initialize fetches the row with Get, so an id without a row is left out here, before a
        // copy is made.
        if (GameEntry::Table<DRSkill>().Find(skillid))
            line.Instantiate(&container).Require<SkillEnhanceItem>().Initialize(skillid, bonus.BaseValue);
    }
}

void SkillEnhanceItem::Initialize(int skillid, float value) {
    m_NameText->SetText(Translate(GameEntry::Table<DRSkill>().Get(skillid).Title));
    m_SkillIcon->Picture = SkillManagerBase::SkillIcon(skillid);
    m_DescriptionText->SetText(
        fmt::format("{} : {}%", Translate("TreasureBox.SkillEnhance"), RoundHalfEven(value)));
}

} // namespace Kavren
