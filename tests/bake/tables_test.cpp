/*
 * Checks that tables written as tab-separated text survive the bake and the game's own reader, and
 * that faults name their line and column. The first test bakes a Sound table and reads it back
 * through DataTable, so the writer and the reader must agree on the format. The second replaces
 * the same file with one faulty text after another.
 */
#include "bake/bake_fixture.h"
#include "bake/tables/tables.h"
#include "platform/framework/data_table.h"
#include "shell/tables/rows.h"

namespace Kavren::Bake {
namespace {

using testing::StartsWith;
using BakeTable = BakeFixture;

const std::string kHeader =
    "Id\tAssetName\tPitchMin\tPitchMax\tPriority\tLoop\tVolume\tSpatialBlend\tMaxDistance\n";

TEST_F(BakeTable, TheGameReadsBackWhatWasWritten) {
    const std::string longName(200, 'x');
    // Mixes what the reader must cope with: a comment ahead of the header, a Windows line end, an
    // empty line, Ids out of order, and an escaped line break that becomes a real one.
    Write("tables/Sound.tsv", "# comment\n" + kHeader + "9\t" + longName +
                                  "\t-0.1\t0.25\t-3\ttrue\t1\t0\t5\r\n\n" +
                                  "2\t榜\\nb\t0\t0\t0\tfalse\t1\t0\t5\n");
    ASSERT_EQ(Errors(BakeTables), "");

    const DataTable<DRSound> table("Sound", Baked("DataTables/Sound.bytes"));
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Get(2).AssetName, "榜\nb");
    EXPECT_FALSE(table.Get(2).Loop);
    const DRSound& row = table.Get(9);
    EXPECT_EQ(std::tie(row.AssetName, row.PitchMin, row.Priority, row.Loop, row.MaxDistance),
              std::tuple(longName, -0.1f, -3, true, 5.0f));
}

TEST_F(BakeTable, NamesTheLineAndColumnOfAFault) {
    const std::string good = "1\ta\t0\t0\t0\tfalse\t1\t0\t5\n";
    const std::pair<std::string, std::string> cases[] = {
        {"Id\tName\n", "1: the header row must be: Id AssetName"},
        {kHeader + "1\ta\t0\t0\t1.5\tfalse\t1\t0\t5", "2: column Priority must be a whole number"},
        {kHeader + "4294967296\ta", "2: column Id must be a whole number"},
        {kHeader + "1\ta\tnan", "2: column PitchMin must be a number"},
        {kHeader + "1\ta\t0\t0\t0\tyes", "2: column Loop must be true or false"},
        {kHeader + "1\ta\t0\t0\t0\tfalse\t1\t0", "2: column MaxDistance must be a number"},
        {kHeader + "0\t" + good, "2: 10 cells for 9 columns"},
        {kHeader + good + "#\n" + good, "4: the Id 1 is already used on line 2"},
    };
    for (const auto& [text, error] : cases) {
        Write("tables/Sound.tsv", text);
        EXPECT_THAT(Errors(BakeTables), StartsWith("content/tables/Sound.tsv:" + error));
    }
}

} // namespace
} // namespace Kavren::Bake
