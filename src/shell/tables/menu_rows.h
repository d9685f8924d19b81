#pragma once

#include <string>

namespace Kavren {

/// An item of equipment, and the fragments that it is composed from.
struct DREquipment {
    static constexpr const char* kTable = "Equipment";

    int Id = 0;
    int SkinId = 0;
    int MaxLevel = 0;
    int SellPrice = 0;
    std::string Description;
    int Level = 0; ///< The rarity.
    int Decompose = 0;
    int SubItemType = 0; ///< The slot it is worn in.
    int ItemType = 0;
    std::string Name;          ///< A dictionary key.
    std::string IconAssetName; ///< The index of its sprite, in decimal.
    float FractionNum = 0;     ///< Fragments needed to compose it.
    int MinValue = 0;
    int MaxValue = 0;
    float UpgradePct = 0;
    std::string UpgradeExtraFuncType; ///< "add" or "mul".
    float UpgradeExtraValue = 0;
    std::string Type;
    int WeaponId = 0;
    int MaterialCost = 0;
    int FactionCost = 0;             ///< Fragments that an upgrade costs.
    std::string FactionCostFuncType; ///< "s 1" or "s 2" for a price list, or "linear".
    int FactionCostValue = 0;
    int UpgradeCost = 0;
    int Qfix = 0;
    int Flag = 0;                 ///< How many of EquipmentSkillId to draw; 0 takes all.
    std::string EquipmentSkillId; ///< Separated by single spaces.

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("SkinId", SkinId);
        v("MaxLevel", MaxLevel);
        v("SellPrice", SellPrice);
        v("Description", Description);
        v("Level", Level);
        v("Decompose", Decompose);
        v("SubItemType", SubItemType);
        v("ItemType", ItemType);
        v("Name", Name);
        v("IconAssetName", IconAssetName);
        v("FractionNum", FractionNum);
        v("MinValue", MinValue);
        v("MaxValue", MaxValue);
        v("UpgradePct", UpgradePct);
        v("UpgradeExtraFuncType", UpgradeExtraFuncType);
        v("UpgradeExtraValue", UpgradeExtraValue);
        v("Type", Type);
        v("WeaponId", WeaponId);
        v("MaterialCost", MaterialCost);
        v("FactionCost", FactionCost);
        v("FactionCostFuncType", FactionCostFuncType);
        v("FactionCostValue", FactionCostValue);
        v("UpgradeCost", UpgradeCost);
        v("Qfix", Qfix);
        v("Flag", Flag);
        v("EquipmentSkillId", EquipmentSkillId);
    }
};

/// A bonus that an item can roll, with the bounds of its value.
struct DREquipmentSkill {
    static constexpr const char* kTable = "EquipmentSkill";

    int Id = 0;
    std::string SkillType;
    std::string Description;
    float MinValue = 0;
    float MaxValue = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("SkillType", SkillType);
        v("Description", Description);
        v("MinValue", MinValue);
        v("MaxValue", MaxValue);
    }
};

/// A line of training: what each level costs and gives. Rows 1 to N.
struct DRTrain {
    static constexpr const char* kTable = "Train";

    int Id = 0;
    int Icon = 0;
    int Unlock = 0;
    std::string Name;
    int MaxLevel = 0;
    int TechPoint = 0; ///< The price of unlocking it.
    int Cost = 0;
    int CostExtra = 0;
    int AtkUpBasic = 0;
    int HpUpBasic = 0;
    int AtkUpExtra = 0;
    int HpUpExtra = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("Icon", Icon);
        v("Unlock", Unlock);
        v("Name", Name);
        v("MaxLevel", MaxLevel);
        v("TechPoint", TechPoint);
        v("Cost", Cost);
        v("CostExtra", CostExtra);
        v("AtkUpBasic", AtkUpBasic);
        v("HpUpBasic", HpUpBasic);
        v("AtkUpExtra", AtkUpExtra);
        v("HpUpExtra", HpUpExtra);
    }
};

/// A timed mission and its pay. Rows 1 to N.
struct DRMission {
    static constexpr const char* kTable = "Mission";

    int Id = 0;
    std::string Title;
    std::string Desc;
    float ColdTime = 0;
    float WaitTime = 0; ///< Seconds from its start until it pays.
    int TeachPointReward = 0;
    int GoldReward = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("Title", Title);
        v("Desc", Desc);
        v("ColdTime", ColdTime);
        v("WaitTime", WaitTime);
        v("TeachPointReward", TeachPointReward);
        v("GoldReward", GoldReward);
    }
};

/// An exchange that the store can offer.
struct DRStore {
    static constexpr const char* kTable = "Store";

    int Id = 0;
    int GroupId = 0; ///< The rack, 1 to 3.
    std::string ExchangeType;
    int CostNum = 0;
    std::string CostType;
    int CostWeaponId = 0;
    std::string CostIcon;
    std::string RewardType;
    int RewardWeaponId = 0;
    std::string RewardIcon;
    int RewardNum = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("GroupId", GroupId);
        v("ExchangeType", ExchangeType);
        v("CostNum", CostNum);
        v("CostType", CostType);
        v("CostWeaponId", CostWeaponId);
        v("CostIcon", CostIcon);
        v("RewardType", RewardType);
        v("RewardWeaponId", RewardWeaponId);
        v("RewardIcon", RewardIcon);
        v("RewardNum", RewardNum);
    }
};

/// A rival on the leaderboard. Rows 1 to N.
struct DRPlayerNames {
    static constexpr const char* kTable = "PlayerNames";

    int Id = 0;
    std::string ChineseName;
    std::string OtherLanguageName; ///< The name that is shown.
    int PassedLevelNum = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("ChineseName", ChineseName);
        v("OtherLanguageName", OtherLanguageName);
        v("PassedLevelNum", PassedLevelNum);
    }
};

} // namespace Kavren
