#include "verify/checks.h"

namespace Kavren::Bake {

namespace {

void CheckEquipment(Content& content, const SourceRow<DREquipment>& row) {
    content.NeedKey({row.at, "Name"}, row.Name);
    // The word "Fragment" goes in the place of the mark.
    content.NeedMarks(row.Name, '#', 1, 1);
    content.NeedList<int>({row.at, "IconAssetName"}, row.IconAssetName, 1);
    content.NeedOneOf({row.at, "Type"}, row.Type,
                      {"damage", "hp", "damageReduce", "enhanceDamage", "enhanceHp", "enhanceDamageReduce"});
    content.NeedOneOf({row.at, "UpgradeExtraFuncType"}, row.UpgradeExtraFuncType, {"add", "mul"});
    content.NeedOneOf({row.at, "FactionCostFuncType"}, row.FactionCostFuncType, {"s 1", "s 2"});
    content.Need({row.at, "MinValue"}, row.MinValue <= row.MaxValue, "must be at most MaxValue");
    content.NeedRowUnlessZero<DRWeapon>({row.at, "WeaponId"}, row.WeaponId);

    const Cell skills{row.at, "EquipmentSkillId"};
    for (const int skill : content.NeedList<int>(skills, row.EquipmentSkillId, row.Flag))
        content.NeedRowUnlessZero<DREquipmentSkill>(skills, skill);
}

void CheckGoods(Content& content, const Cell& cell, const std::string& type, int equipmentId) {
    content.NeedOneOf(cell, type, {"tp", "gold", "material", "honor", "normalkey", "advancekey", "weapon"});
    if (type == "weapon")
        content.NeedRow<DREquipment>(cell, equipmentId);
}

void CheckOffer(Content& content, const SourceRow<DRStore>& row) {
    content.Need({row.at, "GroupId"}, row.GroupId >= 1 && row.GroupId <= 3, "must be a rack, 1 to 3");
    content.NeedOneOf({row.at, "ExchangeType"}, row.ExchangeType, {"buy", "sell"});
    CheckGoods(content, {row.at, "CostType"}, row.CostType, row.CostWeaponId);
    CheckGoods(content, {row.at, "RewardType"}, row.RewardType, row.RewardWeaponId);
}

} // namespace

void CheckMenuTables(Content& content) {
    content.NeedIdsFromOne<DRTrain>();
    content.NeedIdsFromOne<DRMission>();
    content.NeedIdsFromOne<DRPlayerNames>();
    for (const auto& [id, row] : content.Table<DREquipment>())
        CheckEquipment(content, row);
    for (const auto& [id, row] : content.Table<DREquipmentSkill>()) {
        content.NeedKeyOrText({row.at, "Description"}, row.Description);
        content.NeedMarks(row.Description, '$', 0, 1);
        content.Need({row.at, "MinValue"}, row.MinValue <= row.MaxValue, "must be at most MaxValue");
    }
    for (const auto& [id, row] : content.Table<DRStore>())
        CheckOffer(content, row);
    for (const auto& [id, row] : content.Table<DRTrain>())
        content.NeedKey({row.at, "Name"}, row.Name);
    for (const auto& [id, row] : content.Table<DRMission>()) {
        content.NeedKey({row.at, "Title"}, row.Title);
        content.NeedKey({row.at, "Desc"}, row.Desc);
    }
}

} // namespace Kavren::Bake
