#pragma once

#include "platform/framework/record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The small records of the save. Field names and their order are the file format.
namespace Kavren {

struct PlayerData;

/// One learned hero skill.
struct SavedSkillData {
    int ID = 0;
    /// Times chosen.
    int t = 0;
    /// Upgrades taken.
    int lv = 0;
    std::int64_t curvalue = 0;

    void Serialize(Archive& archive);
};

/// One rolled skill of an equipment item.
struct EquipmentSkillData {
    int SkillId = 0;
    float BaseValue = 0;
    std::string SkillType;

    void Serialize(Archive& archive);
};

struct TrainningData {
    int TrainningID = 0;
    int Level = 0;

    void Serialize(Archive& archive);
};

/// One entry of the leaderboard.
struct PlayerRankData {
    int ID = 0;
    int rankNum = 0;
    int PortraitIndex = 0;
    /// The best endless room reached.
    int PassLvNum = 0;

    void Serialize(Archive& archive);
};

/// A run as it stood at the start of a room, from which it can be continued.
struct TempGameData {
    std::shared_ptr<PlayerData> TempPlayerData;
    int GameLevel = 0;
    int GoldNum = 0;
    int GameChapter = 0;
    /// In the order learned.
    std::vector<SavedSkillData> TempSkillList;

    void Serialize(Archive& archive);
};

} // namespace Kavren
