#pragma once

#include <string>

namespace Kavren {

/// The experience that belongs to each level of the hero. Rows 1 to N.
struct DRExperienceTable {
    static constexpr const char* kTable = "ExperienceTable";

    int Id = 0;
    int ExperienceValue = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("ExperienceValue", ExperienceValue);
    }
};

/// A chapter: its length, difficulty and rewards. Rows 1 to N.
struct DRLevelData {
    static constexpr const char* kTable = "LevelData";

    int Id = 0;
    std::string Title;
    int MaxLevel = 0;         ///< The number of rooms.
    std::string HpExtras;     ///< Multipliers, separated by single spaces.
    std::string DamageExtras; ///< Likewise.
    std::string Questions;    ///< Question ids, likewise.
    int CompleteRate = 0;
    int GoldReward = 0;
    std::string ItemRewardFirstPass; ///< Pairs of whole numbers: "a:b,c:d".
    std::string ItemReward;          ///< Fragment ids, separated by single spaces.
    int MinNum = 0;
    int MaxNum = 0;
    int TpReward = 0;
    int Vigor = 0;
    std::string ShowBoss; ///< The banner of the last room; "0" for none.

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("Title", Title);
        v("MaxLevel", MaxLevel);
        v("HpExtras", HpExtras);
        v("DamageExtras", DamageExtras);
        v("Questions", Questions);
        v("CompleteRate", CompleteRate);
        v("GoldReward", GoldReward);
        v("ItemRewardFirstPass", ItemRewardFirstPass);
        v("ItemReward", ItemReward);
        v("MinNum", MinNum);
        v("MaxNum", MaxNum);
        v("TpReward", TpReward);
        v("Vigor", Vigor);
        v("ShowBoss", ShowBoss);
    }
};

/// One scene of a quiz: a dialog whose buttons lead to other questions, or an offer.
struct DRQuestion {
    static constexpr const char* kTable = "Question";

    int Id = 0;
    std::string Description;
    int FormId = 0; ///< 0 is a dialog.
    std::string ItemName;
    int BtnA = 0;
    std::string BtnAText;
    int BtnB = 0;
    std::string BtnBText;
    std::string BtnC; ///< "0" hides the button, "-1" closes; else a question id or an answer word.
    std::string BtnCText;
    int ItemId = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("Description", Description);
        v("FormId", FormId);
        v("ItemName", ItemName);
        v("BtnA", BtnA);
        v("BtnAText", BtnAText);
        v("BtnB", BtnB);
        v("BtnBText", BtnBText);
        v("BtnC", BtnC);
        v("BtnCText", BtnCText);
        v("ItemId", ItemId);
    }
};

/// One step of a tutorial chain in the menu. Rows 1 to N.
struct DRGuideDance {
    static constexpr const char* kTable = "GuideDance";

    int Id = 0;
    int RootId = 0;
    int StepId = 0;
    std::string ParentName;
    std::string SubNameA;
    std::string SubNameB;
    std::string SubNameC;
    std::string Description;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("RootId", RootId);
        v("StepId", StepId);
        v("ParentName", ParentName);
        v("SubNameA", SubNameA);
        v("SubNameB", SubNameB);
        v("SubNameC", SubNameC);
        v("Description", Description);
    }
};

} // namespace Kavren
