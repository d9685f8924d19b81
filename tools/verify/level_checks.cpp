/*
 * Holds the rows of the level tables against each other and against the question form's constants.
 * CheckLevelTables first looks at how ids run, then passes each chapter row to CheckChapter and
 * each question row to CheckQuestion, which hands it on to CheckDialog or CheckOffer according to
 * FormId. CheckOpeningQuestions asks for the rows that the form's constants name. Faults collect
 * in Content, so a bad cell does not stop the checks after it.
 */
#include "verify/checks.h"

#include "levels/forms/question_form.h"
#include "menu/inventory/inventory_manager.h"

#include "bake/core/text.h"

namespace Kavren::Bake {

namespace {

constexpr int kRoomsPerMultiplier = 5;
/// The guess of the endless mode: its answers lead to one of the next two rows, whatever BtnA and BtnB say.
constexpr int kGuessQuestion = QuestionForm::kGuessQuestion;

void NeedFragment(Content& content, const Cell& cell, int id) {
    if (const DREquipment* row = content.NeedRow<DREquipment>(cell, id))
        content.Need(cell, !InventoryManager::IsAccessory(*row), "an accessory has no fragments");
}

void CheckChapter(Content& content, const SourceRow<DRLevelData>& row) {
    content.NeedKey({row.at, "Title"}, row.Title);
    // Whole division, plus one: a MaxLevel of 30 needs 30 / 5 + 1 = 7 numbers, and 12 needs 3.
    const int multipliers = row.MaxLevel / kRoomsPerMultiplier + 1;
    content.NeedList<float>({row.at, "HpExtras"}, row.HpExtras, multipliers);
    content.NeedList<float>({row.at, "DamageExtras"}, row.DamageExtras, multipliers);

    const Cell questions{row.at, "Questions"};
    for (const int question : content.NeedList<int>(questions, row.Questions, row.MaxLevel == 30 ? 4 : 6))
        if (question != QuestionForm::kRandomQuestion)
            content.NeedRow<DRQuestion>(questions, question);

    const Cell fragments{row.at, "ItemReward"};
    for (const int fragment : content.NeedList<int>(fragments, row.ItemReward, 1))
        NeedFragment(content, fragments, fragment);
    content.Need({row.at, "MinNum"}, row.MinNum <= row.MaxNum, "must be at most MaxNum");

    const Cell firstPass{row.at, "ItemRewardFirstPass"};
    for (const std::string_view pair : Split(row.ItemRewardFirstPass, ',')) {
        const std::vector<int> idAndCount = content.NeedList<int>(firstPass, std::string(pair), 2, ':');
        // NeedList sees to the lower bound only, so the upper one is held here: "7:2:1" gives
        // three numbers and is noted.
        content.Need(firstPass, idAndCount.size() <= 2, "must be pairs of id:count, separated by commas");
        // With a piece left out, the first number may be the count: "x:2" comes back as just 2,
        // which must not be looked up as an id.
        if (idAndCount.size() == 2)
            NeedFragment(content, firstPass, idAndCount[0]);
    }
}

void CheckDialog(Content& content, const SourceRow<DRQuestion>& row) {
    const bool isGuess = row.Id == kGuessQuestion;
    content.NeedRowUnlessZero<DRQuestion>({row.at, "BtnA"}, isGuess ? kGuessQuestion + 1 : row.BtnA);
    content.NeedRowUnlessZero<DRQuestion>({row.at, "BtnB"}, isGuess ? kGuessQuestion + 2 : row.BtnB);
    // "-1" stands apart from the list of rows; without this test it would be looked up as a row
    // id.
    if (row.BtnC != "-1") {
        for (const int next : content.NeedList<int>({row.at, "BtnC"}, row.BtnC, 1))
            content.NeedRowUnlessZero<DRQuestion>({row.at, "BtnC"}, next);
    }
    content.Need({row.at, "BtnC"}, row.BtnA != 0 || row.BtnB != 0 || row.BtnC != "0",
                 "the dialog has no button");
}

void CheckOffer(Content& content, const SourceRow<DRQuestion>& row) {
    if (row.ItemName != "0")
        content.NeedKey({row.at, "ItemName"}, row.ItemName);
    content.NeedOneOf({row.at, "BtnC"}, row.BtnC,
                      {"-1", "weapon", "atk 20", "hp -10", "atk 40", "item 1", "item 2", "item 3", "item 4"});
    if (row.BtnC == "weapon") {
        // Stricter than the check of the equipment table, which lets WeaponId be 0: here the
        // item's WeaponId is looked up whatever it is.
        if (const DREquipment* item = content.NeedRow<DREquipment>({row.at, "ItemId"}, row.ItemId))
            content.NeedRow<DRWeapon>({row.at, "ItemId"}, item->WeaponId);
    } else if (row.BtnC.starts_with("atk") || row.BtnC.starts_with("item")) {
        // ItemId goes to another table here. For "-1" and "hp -10" it is not looked at.
        content.NeedRow<DRSkill>({row.at, "ItemId"}, row.ItemId);
    }
}

void CheckQuestion(Content& content, const SourceRow<DRQuestion>& row) {
    content.NeedKey({row.at, "Description"}, row.Description);
    content.NeedKeyOrText({row.at, "BtnAText"}, row.BtnAText);
    content.NeedKeyOrText({row.at, "BtnBText"}, row.BtnBText);
    content.NeedKeyOrText({row.at, "BtnCText"}, row.BtnCText);
    // FormId decides how BtnC reads: a list of row ids in a dialog, one of a fixed set of words in
    // an offer.
    if (row.FormId == 0)
        CheckDialog(content, row);
    else
        CheckOffer(content, row);
}

} // namespace

void CheckLevelTables(Content& content) {
    content.NeedIdsFromOne<DRExperienceTable>();
    content.NeedIdsFromOne<DRLevelData>();
    content.NeedIdsFromOne<DRGuideDance>();
    for (const auto& [id, row] : content.Table<DRLevelData>())
        CheckChapter(content, row);
    for (const auto& [id, row] : content.Table<DRQuestion>())
        CheckQuestion(content, row);
}

void CheckOpeningQuestions(Content& content) {
    const auto need = [&](int id) {
        if (!content.Table<DRQuestion>().contains(id))
            content.Report(fmt::format("tables/Question.tsv: the quiz needs row {}", id));
    };
    need(kGuessQuestion);
    for (int i = 0; i < QuestionForm::kRandomQuestionCount; ++i)
        need(QuestionForm::kFirstRandomQuestion + i);
}

} // namespace Kavren::Bake
