/*
 * Keeps the list of skills learned in a run and mirrors it to the settings as JSON. A choice
 * changes or adds a record, saves the whole list, then fires an event that carries the shared
 * record, so its listeners and this list work on the same values. Other methods read the list to
 * give out copies, to work out the numbers on a card and to find the skills still open to choice.
 */
#include "battle/skills/skill_manager_base.h"

#include "battle/hero/player_data.h"
#include "shell/assets/custom_assets.h"
#include "shell/events/battle_events.h"
#include "shell/game_entry.h"
#include "shell/profile/serialize_tools.h"
#include "shell/tables/battle_rows.h"

namespace Kavren {

SkillManagerBase::SkillManagerBase(const char* poolKey) : m_PoolKey(poolKey) {
    // Overwrites the stored pool with an empty one, so a run to be continued has to be read from
    // the settings before this.
    SaveLearnedSkillPools();
}

const Sprite* SkillManagerBase::SkillIcon(int skillid) {
    // Ids start at 1 and sprites at 0, so skill 31 has sprite 30. The asset has to be set before
    // the first call.
    return m_SkillSpritesAsset->At(skillid - 1);
}

void SkillManagerBase::SelectSkillComplete(int skillid, bool isdouble) {
    std::shared_ptr<SavedSkillData> record = FindLearned(skillid);
    if (record) {
        // A repeat raises both counters: the card texts use lv, the limit check uses t.
        ++record->lv;
        ++record->t;
    } else {
        record =
            LearnedSkillPool.emplace_back(std::make_shared<SavedSkillData>(SavedSkillData{skillid, 1, 0, 0}));
    }
    SaveLearnedSkillPools();
    GameEntry::Event().Fire(OnEquipSkillEvent{skillid, isdouble, record, false});
}

void SkillManagerBase::ResumeSkills(const std::vector<SavedSkillData>& savedSkills) {
    // Each record is copied into the pool before its event, so listeners get the pool's own
    // object, and the last flag marks a resume. One save after the loop replaces the empty pool
    // that the constructor wrote.
    for (const SavedSkillData& saved : savedSkills) {
        LearnedSkillPool.push_back(std::make_shared<SavedSkillData>(saved));
        GameEntry::Event().Fire(OnEquipSkillEvent{saved.ID, false, LearnedSkillPool.back(), true});
    }
    SaveLearnedSkillPools();
}

std::vector<int> SkillManagerBase::LearnedSkillIdList() const {
    std::vector<int> ids;
    for (const auto& record : LearnedSkillPool)
        ids.push_back(record->ID);
    return ids;
}

std::vector<SavedSkillData> SkillManagerBase::LearnedSkillDataList() const {
    std::vector<SavedSkillData> records;
    for (const auto& record : LearnedSkillPool)
        records.push_back(*record);
    return records;
}

std::vector<std::string> SkillManagerBase::CalcSkillValue(const PlayerData& player, int id) const {
    const DRSkill& row = GameEntry::Table<DRSkill>().Get(id);
    const std::shared_ptr<SavedSkillData> learned = FindLearned(id);

    const auto percent = [](std::int64_t stat, float value) {
        return static_cast<double>(static_cast<float>(stat) * value) * 0.01;
    };
    const auto first = [&](std::int64_t stat) { return percent(stat, row.ValueBase); };
    // The upgrade column is a percentage of the first value.
    const auto upgrades = [&](std::int64_t stat, int count) {
        // With stat 200, ValueBase 30 and ValueUpGradeBase 50, `first` gives 60 and each upgrade
        // adds 200 * 30 * 50 * 0.0001 = 30.
        return count * static_cast<double>(static_cast<float>(stat) * row.ValueBase * row.ValueUpGradeBase) *
               0.0001;
    };
    const auto next = [&](std::int64_t stat) {
        return first(stat) + upgrades(stat, learned ? learned->lv + 1 : 0);
    };
    const auto text = [](double value) { return std::to_string(RoundHalfEven(value)); };

    switch (id) {
    case 1:
    case 2:
    case 21:
    case 25:
        return {text(first(player.BaseAttackValue))};
    case 3:
        return {text(first(player.BaseHpValue))};
    case 4:
    case 30:
        return {text(first(player.AttackValue))};
    case 6:
        return {text(first(player.AttackValue) + upgrades(player.AttackValue, learned ? learned->lv : 0))};
    case 8:
        return {"50%"};
    case 9:
        return {text(learned ? percent(player.maxHpValue, row.ValueUpGradeBase) +
                                   upgrades(player.maxHpValue, learned->lv)
                             : first(player.maxHpValue))};
    case 10:
    case 14:
    case 16:
    case 22:
    case 24:
    case 26:
    case 27:
    case 28:
        return {text(next(player.AttackValue))};
    case 12:
        return {learned ? text(next(player.AttackValue)) : std::to_string(player.AttackValue)};
    case 13:
        return {learned ? text(row.ValueBase + row.ValueUpGradeBase) + "%" : "100%"};
    case 17:
        return {text(next(player.maxHpValue))};
    case 19:
    case 23:
        // Two texts, so their order has to match the description. With maxHpValue 500 the first is
        // "150" before the skill is learned and "30%" after.
        return {learned ? "30%" : text(static_cast<double>(player.maxHpValue) * 0.3),
                text(first(player.BaseAttackValue))};
    default:
        return {};
    }
}

std::vector<int> SkillManagerBase::EligibleSkills(const std::function<bool(const DRSkill&)>& accept) const {
    std::vector<int> ids;
    for (const DRSkill& row : GameEntry::Table<DRSkill>().All()) {
        const std::shared_ptr<SavedSkillData> learned = FindLearned(row.Id);
        // A LimitTime of 0 means no limit. With 3, the skill drops out once t reaches 3; one not
        // yet learned has no record and cannot be at its limit.
        const bool atLimit = learned && row.LimitTime != 0 && learned->t >= row.LimitTime;
        if (!atLimit && accept(row))
            ids.push_back(row.Id);
    }
    return ids;
}

std::shared_ptr<SavedSkillData> SkillManagerBase::FindLearned(int skillid) const {
    for (const auto& record : LearnedSkillPool)
        if (record->ID == skillid)
            return record;
    return nullptr;
}

void SkillManagerBase::SaveLearnedSkillPools() const {
    std::string json;
    // The comma goes in front of each record but the first, and an empty pool gives "[]".
    for (const auto& record : LearnedSkillPool)
        json += (json.empty() ? "" : ",") + SerializeTools::ToJson(*record);
    GameEntry::Setting().SetString(m_PoolKey, "[" + json + "]");
}

} // namespace Kavren
