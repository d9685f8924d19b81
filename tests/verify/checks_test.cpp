/*
 * Writes the least content that a check accepts, spoils one thing at a time and compares the
 * faults reported. The fixture supplies a scratch folder, to which the tests add tables,
 * templates, rooms and baked files. Faults then runs a single check over that folder, so a test
 * sees the complaints of that check alone. Tables written earlier in a test stay in place and can
 * be referred to by later ones.
 */
#include "bake/bake_fixture.h"
#include "bake/templates/templates.h"
#include "platform/components.h"
#include "verify/checks.h"

#include <fmt/format.h>

namespace Kavren::Bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Verify : public BakeFixture {
protected:
    Verify() {
        m_Options.out = m_Folder / "Assets/GameMain";
        Write("texts/Default.xml", R"(<Dictionaries><Dictionary Language="English">
            <String Key="Common.Known" Value="Known #"/>
            <String Key="Plain Helmet" Value="Plain Helmet"/>
            </Dictionary></Dictionaries>)");
    }

    template <class Row>
    void WriteTable(std::vector<Row> rows) {
        std::string text;
        auto name = [&](const char* column, auto&) { text += fmt::format("{}\t", column); };
        auto value = [&](const char*, auto& field) { text += fmt::format("{}\t", field); };
        Row().Columns(name);
        text.back() = '\n';
        for (Row& row : rows) {
            row.Columns(value);
            text.back() = '\n';
        }
        Write(fmt::format("tables/{}.tsv", Row::kTable), text);
    }

    // A new Content for each run reads the files as they are now and starts without faults.
    std::vector<std::string> Faults(void (*check)(Content&)) {
        Content content(m_Options);
        check(content);
        return content.Faults();
    }

    // A plain function pointer takes lambdas without captures, so each change must be spelled out
    // in the lambda itself.
    template <class Row>
    struct Spoiled {
        void (*spoil)(Row&);
        std::string fault;
    };

    /// The row passes as it is, and each way of spoiling it gives just the one fault.
    template <class Row>
    void ExpectFaults(void (*check)(Content&), const Row& good, const std::vector<Spoiled<Row>>& cases) {
        // ElementsAre with one matcher also fails on a second fault, so a change must not upset
        // anything else in the row. The good row comes last and stays on disk: the chapters below
        // refer to question 1, left behind by the call before.
        for (const Spoiled<Row>& spoiled : cases) {
            Row row = good;
            spoiled.spoil(row);
            WriteTable<Row>({row});
            EXPECT_THAT(Faults(check), ElementsAre(HasSubstr(spoiled.fault)));
        }
        WriteTable<Row>({good});
        EXPECT_THAT(Faults(check), IsEmpty());
    }
};

TEST_F(Verify, MonstersNeedATemplateAWeaponAndABulletForTheirSkills) {
    WriteFile(m_Options.out / "Entities/Monster/3001.json", "{}");
    WriteTable<DRWeapon>({{.Id = 1}});
    // The good row points to the baked 3001 and to weapon 1. Flag sets how many skills are needed,
    // and the two spaces in "1  1" make an empty entry between them, which is refused instead of
    // skipped.
    ExpectFaults<DRMonster>(
        CheckBattleTables, {.Id = 1, .PrefabId = 3001, .WeaponID = 1, .MonsterSkillIDs = "1"},
        {{[](DRMonster& row) { row.Id = 2; }, "content/tables/Monster.tsv:2: Id: ids must run from 1"},
         {[](DRMonster& row) { row.PrefabId = 9; }, "nothing is baked into Entities/Monster/9.json"},
         {[](DRMonster& row) { row.WeaponID = 9; }, "WeaponID: the table Weapon has no row 9"},
         {[](DRMonster& row) { row.Flag = 2; }, "MonsterSkillIDs: needs 2 entries and has 1"},
         {[](DRMonster& row) { row.MonsterSkillIDs = "1  1"; }, "'' is not a whole number"},
         {[](DRMonster& row) { row.MonsterSkillIDs = "1 4"; }, "skill 4 fires bullets"}});
}

TEST_F(Verify, ChaptersAndQuizzesLeadOnlyToWhatExists) {
    // Row 9 is an accessory. It exists, so naming it as a reward with fragments gives a fault of
    // its own and not that of a missing row.
    WriteTable<DREquipment>({{.Id = 7}, {.Id = 9, .ItemType = 1}});
    ExpectFaults<DRQuestion>(
        CheckLevelTables,
        {.Id = 1, .Description = "Common.Known", .ItemName = "0", .BtnC = "-1", .BtnCText = "Bye."},
        {{[](DRQuestion& row) { row.BtnA = 5; }, "BtnA: the table Question has no row 5"},
         {[](DRQuestion& row) { row.BtnC = "0"; }, "the dialog has no button"},
         {[](DRQuestion& row) { row.BtnCText = "Quiz.Bye"; }, "no key 'Quiz.Bye'"},
         {[](DRQuestion& row) { row.FormId = 1, row.BtnC = "gift"; }, "'gift' is none of"}});
    ExpectFaults<DRLevelData>(
        CheckLevelTables,
        {.Id = 1,
         .Title = "Common.Known",
         .MaxLevel = 30,
         .HpExtras = "1 1 1 1 1 1 1.5",
         .DamageExtras = "1 1 1 1 1 1 1",
         .Questions = "1 1 1 1",
         .ItemRewardFirstPass = "7:5,7:1",
         .ItemReward = "7"},
        {{[](DRLevelData& row) { row.HpExtras = "1 1 1 1 1 1"; }, "HpExtras: needs 7 entries and has 6"},
         {[](DRLevelData& row) { row.MaxLevel = 20; }, "Questions: needs 6 entries and has 4"},
         {[](DRLevelData& row) { row.ItemReward = "7 9"; }, "an accessory has no fragments"},
         {[](DRLevelData& row) { row.ItemRewardFirstPass = "7:5,8:1"; },
          "the table Equipment has no row 8"}});
}

TEST_F(Verify, EquipmentNeedsAMarkedNameAndEnoughSkillsToDraw) {
    // Plain Helmet is a known key, so the fault is about its text and points to the dictionary,
    // not to the table.
    ExpectFaults<DREquipment>(CheckMenuTables,
                              {.Id = 1,
                               .MaxLevel = 1,
                               .Name = "Common.Known",
                               .IconAssetName = "0",
                               .UpgradeExtraFuncType = "add",
                               .Type = "hp",
                               .FactionCostFuncType = "s 1",
                               .EquipmentSkillId = "0"},
                              {{[](DREquipment& row) { row.Name = "Plain Helmet"; },
                                "content/texts/Default.xml:3: Plain Helmet: the text needs 1 '#' and has 0"},
                               {[](DREquipment& row) { row.Name = "Lost Helmet"; }, "no key 'Lost Helmet'"},
                               {[](DREquipment& row) { row.Flag = 2; }, "needs 2 entries and has 1"}});
}

TEST_F(Verify, AShownTextThatReadsLikeAKeyMustBeOne) {
    Write("templates/Form.yaml", R"(children:
  - components: {Text: {text: Common.Known}}
  - components: {Text: {text: Common.Unknown}}
  - components: {Text: {text: Loading...}}
  - components: {Text: {text: Lv.1}}
  - components: {Text: {text: "1.5"}}
)");
    ASSERT_EQ(Errors(BakeTemplates), "");
    EXPECT_THAT(
        Faults(CheckTexts),
        ElementsAre("content/templates/Form.yaml:3: text: the dictionary has no key 'Common.Unknown'"));
}

TEST_F(Verify, TemplatesAreBuiltByTheGamesOwnLoader) {
    // The loader has to know the real components first, or Camera would be refused just like the
    // misspelt Camra.
    RegisterPlatformComponents();
    const std::pair<std::string, std::string> cases[] = {
        {"Camra: {}", "Camra"},
        {"Camera: {feildOfView: 30}", "feildOfView"},
        {"ModelRenderer: {model: no/model}", "no/model"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A name of its own each time: the game reads a template only once.
        std::filesystem::remove_all(m_Options.content / "templates");
        const std::string file = fmt::format("templates/T{}.yaml", i);
        Write(file, "components:\n  " + cases[i].first);
        ASSERT_EQ(Errors(BakeTemplates), "");
        EXPECT_THAT(Faults(CheckTemplates),
                    ElementsAre(AllOf(StartsWith("content/" + file + ":2: "), HasSubstr(cases[i].second))));
    }
}

TEST_F(Verify, AChapterAgreesWithItsRooms) {
    Write("rooms/cast.yaml", "boss: {row: 33}");
    Write("rooms/C2.yaml", "{theme: dunes, rooms: {start: {}, 1: {waves: boss}}}");
    for (const std::string name :
         {"SpawnPoint/C2", "ScenePrefab/201", "ScenePrefab/202", "GameSceneModel/DynamicScene2"})
        WriteFile(m_Options.out / ("Entities/" + name + ".json"), "{}");
    // The cast names the monster by its row, 33, while the chapter's ShowBoss names it by its
    // PrefabId, 5001. The check has to go through the table to compare them.
    DRMonster boss;
    boss.Id = 33;
    boss.PrefabId = 5001;
    WriteTable<DRMonster>({boss});

    DRLevelData chapter;
    chapter.Id = 2;
    chapter.MaxLevel = 1;
    chapter.ShowBoss = "5001";
    ExpectFaults<DRLevelData>(
        CheckRooms, chapter,
        {{[](DRLevelData& row) { row.MaxLevel = 2; }, "must run from 1 to 2"},
         {[](DRLevelData& row) { row.ShowBoss = "5002"; }, "not in the chapter's last room"}});

    WriteTable<DRMonster>({});
    // Contains allows further faults, since the missing row may upset more than one rule.
    EXPECT_THAT(Faults(CheckRooms), testing::Contains(HasSubstr("Monster has no row 33")));
}

} // namespace
} // namespace Kavren::Bake
