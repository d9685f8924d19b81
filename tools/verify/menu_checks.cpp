/*
 * Checks the tables behind equipment, training, missions, the store and the leaderboard.
 * CheckMenuTables goes row by row, while CheckGoodsOnSale and CheckRivals also ask whether a table
 * as a whole has enough to draw from or to fill the board. Faults of a cell go through the Need
 * calls; a shortage belongs to no single cell, so it goes straight to Content::Report.
 */
#include "verify/checks.h"

#include "menu/leaderboard/leader_board_manager.h"
#include "menu/store/store_manager.h"

#include <limits>
#include <set>

namespace Kavren::Bake {

namespace {

void CheckEquipment(Content& content, const SourceRow<DREquipment>& row) {
    content.NeedKey({row.at, "Name"}, row.Name);
    // The word "Fragment" goes in the place of the mark; accessories have no fragments.
    const int marks = row.ItemType == 0 ? 1 : 0;
    content.NeedMarks(row.Name, '#', marks, marks);
    content.Need({row.at, "SubItemType"}, row.SubItemType >= 0 && row.SubItemType <= 5, "must be 0 to 5");
    // Whole division sets the kind: SubItemType 0 to 2 gives ItemType 0, and 3 to 5 gives 1. As -1
    // / 3 is 0 too, the range has its own check above.
    content.Need({row.at, "ItemType"}, row.ItemType == row.SubItemType / 3,
                 "must be 1 for an accessory, else 0");
    content.Need({row.at, "MaxLevel"}, row.MaxLevel >= 1 && row.MaxLevel <= 29, "must be 1 to 29");
    content.NeedList<int>({row.at, "IconAssetName"}, row.IconAssetName, 1);
    content.NeedOneOf({row.at, "Type"}, row.Type,
                      {"damage", "hp", "damageReduce", "enhanceDamage", "enhanceHp", "enhanceDamageReduce"});
    content.NeedOneOf({row.at, "UpgradeExtraFuncType"}, row.UpgradeExtraFuncType, {"add", "mul"});
    content.NeedOneOf({row.at, "FactionCostFuncType"}, row.FactionCostFuncType, {"s 1", "s 2", "linear"});
    content.Need({row.at, "MinValue"}, row.MinValue <= row.MaxValue, "must be at most MaxValue");
    content.NeedRowUnlessZero<DRWeapon>({row.at, "WeaponId"}, row.WeaponId);

    const Cell skills{row.at, "EquipmentSkillId"};
    // Flag is the least number of entries, and zeros count towards it: with a Flag of 2, "5 0" is
    // long enough, and only row 5 is looked up.
    for (const int skill : content.NeedList<int>(skills, row.EquipmentSkillId, row.Flag))
        content.NeedRowUnlessZero<DREquipmentSkill>(skills, skill);
}

/// A treasure box draws a rarity of 1 to 7, and then main equipment or an accessory of it.
void CheckBoxPools(Content& content) {
    // Pairs of Level and ItemType, so many rows of one kind count once.
    std::set<std::pair<int, int>> pools;
    for (const auto& [id, row] : content.Table<DREquipment>())
        pools.emplace(row.Level, row.ItemType);
    for (int rarity = 1; rarity <= 7; ++rarity) {
        // One report covers the rarity, whether one kind or both are missing.
        if (!pools.contains({rarity, 0}) || !pools.contains({rarity, 1}))
            content.Report(
                fmt::format("tables/Equipment.tsv: the treasure boxes need both main equipment and an "
                            "accessory of Level {}",
                            rarity));
    }
}

void CheckGoods(Content& content, const Cell& cell, const std::string& type, int equipmentId) {
    content.NeedOneOf(cell, type, {"tp", "gold", "material", "honor", "normalkey", "advancekey", "weapon"});
    // The id of a "weapon" is a row of the equipment table, not of the weapon table; for other
    // words the id is not looked at.
    if (type == "weapon")
        content.NeedRow<DREquipment>(cell, equipmentId);
}

void CheckOffer(Content& content, const SourceRow<DRStore>& row) {
    content.Need({row.at, "GroupId"}, row.GroupId >= 1 && row.GroupId <= 3, "must be a rack, 1 to 3");
    content.NeedOneOf({row.at, "ExchangeType"}, row.ExchangeType, {"buy", "sell"});
    CheckGoods(content, {row.at, "CostType"}, row.CostType, row.CostWeaponId);
    CheckGoods(content, {row.at, "RewardType"}, row.RewardType, row.RewardWeaponId);
}

void CheckStore(Content& content) {
    std::map<int, int> offersByRack;
    for (const auto& [id, row] : content.Table<DRStore>()) {
        CheckOffer(content, row);
        ++offersByRack[row.GroupId];
    }
    // Indexing the map makes a 0 for a rack that no row names, so an empty rack is reported as
    // well.
    for (int rack = 1; rack <= StoreManager::kRackCount; ++rack)
        if (offersByRack[rack] < StoreManager::kOffersPerRack)
            content.Report(fmt::format("tables/Store.tsv: rack {} draws {} different offers, but has only {}",
                                       rack, StoreManager::kOffersPerRack, offersByRack[rack]));
}

} // namespace

void CheckMenuTables(Content& content) {
    content.NeedIdsFromOne<DRTrain>();
    content.NeedIdsFromOne<DRMission>();
    for (const auto& [id, row] : content.Table<DREquipment>())
        CheckEquipment(content, row);
    for (const auto& [id, row] : content.Table<DREquipmentSkill>()) {
        content.NeedKeyOrText({row.at, "Description"}, row.Description);
        content.NeedMarks(row.Description, '$', 0, 1);
        // One step over is let through: with a MaxValue of 5, a MinValue of 6 passes and 7 is
        // noted.
        content.Need({row.at, "MinValue"}, row.MinValue <= row.MaxValue + 1, "must be at most MaxValue + 1");
    }
    for (const auto& [id, row] : content.Table<DRTrain>()) {
        content.NeedKey({row.at, "Name"}, row.Name);
        if (id == 1)
            content.Need({row.at, "MaxLevel"}, row.MaxLevel <= 10, "row 1 has only ten steps");
    }
    for (const auto& [id, row] : content.Table<DRMission>()) {
        content.NeedKey({row.at, "Title"}, row.Title);
        content.NeedKey({row.at, "Desc"}, row.Desc);
    }
}

void CheckGoodsOnSale(Content& content) {
    CheckBoxPools(content);
    CheckStore(content);
}

void CheckRivals(Content& content) {
    constexpr std::size_t kRivalCount = LeaderBoardManager::kRivalCount;
    content.NeedIdsFromOne<DRPlayerNames>();
    if (content.Table<DRPlayerNames>().size() < kRivalCount)
        content.Report(fmt::format("tables/PlayerNames.tsv: the leaderboard needs {} rows", kRivalCount));
    // The first row has none before it, so it is held against the largest int.
    int above = std::numeric_limits<int>::max();
    for (const auto& [id, row] : content.Table<DRPlayerNames>()) {
        content.Need({row.at, "PassedLevelNum"}, row.PassedLevelNum >= 1 && row.PassedLevelNum <= above,
                     "must be at least 1, and at most that of the row before");
        // Taken over even from a faulty row, so one rise is noted once: in 30, 12, 15, 14 only the
        // 15 is a fault. Equal neighbours pass.
        above = row.PassedLevelNum;
    }
}

} // namespace Kavren::Bake
