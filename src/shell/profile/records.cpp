/*
 * Maps each small save record to named JSON fields, with one Serialize per type serving both
 * reading and writing.
 */
#include "shell/profile/records.h"

#include "battle/hero/player_data.h"

namespace Kavren {

void SavedSkillData::Serialize(Archive& archive) {
    archive("ID", ID);
    archive("t", t);
    archive("lv", lv);
    archive("curvalue", curvalue);
}

void EquipmentSkillData::Serialize(Archive& archive) {
    archive("SkillId", SkillId);
    archive("BaseValue", BaseValue);
    archive("SkillType", SkillType);
}

void TrainningData::Serialize(Archive& archive) {
    archive("TrainningID", TrainningID);
    archive("Level", Level);
}

void PlayerRankData::Serialize(Archive& archive) {
    archive("ID", ID);
    archive("rankNum", rankNum);
    archive("PortraitIndex", PortraitIndex);
    archive("PassLvNum", PassLvNum);
}

void TempGameData::Serialize(Archive& archive) {
    archive("TempPlayerData", TempPlayerData);
    archive("GameLevel", GameLevel);
    archive("GoldNum", GoldNum);
    archive("GameChapter", GameChapter);
    // These are SavedSkillData records, so renaming a field in that type also changes the text of
    // saved runs.
    archive("TempSkillList", TempSkillList);
}

} // namespace Kavren
