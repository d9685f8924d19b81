/*
 * Prepares the numbers that hero skills share: a table row becomes whole percentages, and later
 * gains go to both the object and its record. InitSkill has to run first, since the other methods
 * use the pointers it sets.
 */
#include "battle/skills/skill_base.h"

#include "battle/hero/player_logic.h"
#include "menu/inventory/inventory_manager.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"

namespace Kavren {

void SkillBase::InitSkill(PlayerLogic& hero, std::shared_ptr<SavedSkillData> record) {
    m_PlayerLogic = &hero;
    SkillData = std::move(record);
    SkillId = SkillData->ID;
    m_DrSkill = &GameEntry::Table<DRSkill>().Get(SkillId);

    // The accessories' multiplier is rounded before it is used, so an enhancement below 50 changes nothing.
    const std::int64_t enhance = RoundHalfEven(InventoryManager::GetEquipmentSkillEnhanceValue(SkillId));
    // With ValueBase 30, enhance 60 and ValueUpGradeBase 50, the factor 1.6 rounds to 2, so
    // BaseValue is 60 and UpgradeValueBase 30.
    BaseValue =
        RoundHalfEven(m_DrSkill->ValueBase) * RoundHalfEven(static_cast<float>(enhance + 100) * 0.01f);
    UpgradeValueBase = RoundHalfEven(static_cast<float>(BaseValue) * 0.01f * m_DrSkill->ValueUpGradeBase);
    CurValue = SkillData->curvalue;
}

PlayerData& SkillBase::Hero() const {
    return *m_PlayerLogic->m_PlayerData;
}

void SkillBase::AddValue(std::int64_t value, bool isdouble) {
    CurValue += Doubled(value, isdouble);
    SkillData->curvalue = CurValue;
}

} // namespace Kavren
