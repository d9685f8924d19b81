/*
 * Runs Settings on a real FileSaveStore in a temporary folder. Tests put files in place, open the
 * settings, change values and then look at what is on disk. Values stay in memory until Commit or
 * Flush writes save.json, with the previous file kept as .bak and unreadable ones as .corrupt.
 * Only one Settings may have the folder open at a time, so a restart is played by closing one in
 * an inner block before opening the next.
 */
#include "platform/framework/settings.h"

#include "bake/core/files.h"
#include "platform/host/file_save_store.h"

#include <gmock/gmock.h>

namespace Kavren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class SaveTest : public testing::Test {
protected:
    Settings Open() const { return Settings(std::make_unique<FileSaveStore>(m_Folder.Path())); }
    void Put(std::string_view name, std::string_view text) const { Bake::WriteFile(m_Folder / name, text); }
    std::string File(std::string_view name) const { return Bake::ReadFile(m_Folder / name); }
    bool Exists(std::string_view name) const { return std::filesystem::exists(m_Folder / name); }
    /// The next write, and only that, meets a full disk.
    void FillDisk() const { std::filesystem::create_symlink("/dev/full", m_Folder / "save.json.tmp"); }

    Bake::TempFolder m_Folder;
};

TEST_F(SaveTest, EveryKindSurvivesARestartInItsOwnForm) {
    {
        Settings save = Open();
        save.SetInt("int", -5);
        // This is 2^53 + 1, which readers that hold JSON numbers as doubles would round, so the
        // file carries it as a string.
        save.SetLong("long", 9007199254740993);
        save.SetFloat("float", 0.3f);
        save.SetBool("bool", true);
        save.SetString("string", "{\"榜\":1}");
        EXPECT_FALSE(Exists("save.json"));
        save.Commit();
    }
    for (const char* member : {R"("int": -5)", R"("long": "9007199254740993")", R"("float": 0.3,)"})
        EXPECT_THAT(File("save.json"), HasSubstr(member));
    Settings save = Open();
    EXPECT_EQ(save.GetInt("int"), -5);
    EXPECT_EQ(save.GetLong("long"), 9007199254740993);
    EXPECT_EQ(save.GetFloat("float"), 0.3f);
    EXPECT_TRUE(save.GetBool("bool"));
    EXPECT_EQ(save.GetString("string"), "{\"榜\":1}");
    EXPECT_THAT(save.TakeNotices(), IsEmpty());
}

TEST_F(SaveTest, OnlyARealChangeIsCommittedAndItKeepsTheLastAsBackup) {
    // Written without spaces, unlike the store's own output, so even a rewrite with equal values
    // would change the bytes. Volume must be compared as a float, since 0.3f and the double 0.3
    // differ.
    const std::string before = R"({"Gold":1,"Volume":0.3})";
    Put("save.json", before);
    Settings save = Open();
    save.SetInt("Gold", 1);
    save.SetFloat("Volume", 0.3f);
    save.Commit();
    EXPECT_EQ(File("save.json"), before);

    save.SetInt("Gold", 2);
    save.Commit();
    EXPECT_THAT(File("save.json"), HasSubstr(R"("Gold": 2)"));
    EXPECT_EQ(File("save.json.bak"), before);
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndItsBackupLoaded) {
    // The name is already taken, so the newly damaged file has to become .corrupt.1 and not
    // replace the older copy.
    Put("save.json.corrupt", "from an earlier time");
    Put("save.json", R"({"Gold": 2)");
    Put("save.json.bak", R"({"Gold": 1})");
    Settings save = Open();
    EXPECT_EQ(save.GetInt("Gold"), 1);
    EXPECT_THAT(save.TakeNotices(), ElementsAre(HasSubstr("backup")));

    // Nothing was set, yet this must write save.json anew from the backup. The backup itself has
    // to stay as it is, because the damaged file must not take its place.
    save.Commit();
    EXPECT_EQ(File("save.json.corrupt"), "from an earlier time");
    EXPECT_EQ(File("save.json.corrupt.1"), R"({"Gold": 2)");
    EXPECT_EQ(File("save.json.bak"), R"({"Gold": 1})");
    EXPECT_THAT(File("save.json"), HasSubstr(R"("Gold": 1)"));
}

TEST_F(SaveTest, WithoutAGoodBackupTheProfileIsNewAndBothFilesAreKept) {
    Put("save.json", "");
    // Valid JSON, but not an object, so it is no more use as a profile than a damaged file.
    Put("save.json.bak", "[1]");
    Settings save = Open();
    EXPECT_THAT(save.All(), IsEmpty());
    EXPECT_THAT(save.TakeNotices(), SizeIs(1));
    EXPECT_EQ(File("save.json.corrupt"), "");
    EXPECT_EQ(File("save.json.corrupt.1"), "[1]");
}

TEST_F(SaveTest, ABadValueFallsBackAloneAndOneCopyIsSetAside) {
    // Each value but the last is wrong for the getter that reads it: 2147483648 is one too large
    // for an int, for example. The bad values share one copy of the file, and only the good one is
    // left in All.
    const std::string text =
        R"({"a": "1", "b": 1.5, "c": 2147483648, "d": "12x", "e": [1], "f": 1, "good": 4})";
    Put("save.json", text);
    Settings save = Open();
    for (const char* key : {"a", "b", "c", "e"})
        EXPECT_EQ(save.GetInt(key, 9), 9) << key;
    EXPECT_EQ(save.GetLong("d", 9), 9);
    EXPECT_FALSE(save.GetBool("f"));
    EXPECT_EQ(save.GetInt("good"), 4);
    EXPECT_THAT(save.All(), SizeIs(1));
    EXPECT_EQ(File("save.json.corrupt"), text);
    EXPECT_FALSE(Exists("save.json.corrupt.1"));
}

TEST_F(SaveTest, AFullDiskLeavesTheOldFileGivesOneNoticeAndIsTriedAgain) {
    Put("save.json", R"({"Gold":1})");
    Settings save = Open();
    save.SetInt("Gold", 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Needed before each attempt, because the link lasts for one write. Creating it again
        // would throw if the failed write had left it behind.
        FillDisk();
        save.Flush();
    }
    EXPECT_EQ(File("save.json"), R"({"Gold":1})");
    EXPECT_THAT(save.TakeNotices(), SizeIs(1));

    // A retry need not come with the very next Commit, only within these 300 calls.
    for (int frame = 0; frame < 300; ++frame)
        save.Commit();
    EXPECT_THAT(File("save.json"), HasSubstr(R"("Gold": 2)"));
}

TEST_F(SaveTest, ADamagedFileIsNotWrittenOverUntilItsCopyIsSafe) {
    Put("save.json", "{damaged");
    // Makes the copy fail while opening, and the second call makes it fail again in Flush. The
    // damaged original must survive both, and only the third attempt may replace it with an empty
    // profile.
    FillDisk();
    Settings save = Open();
    FillDisk();
    save.Flush();
    EXPECT_EQ(File("save.json"), "{damaged");
    save.Flush();
    EXPECT_EQ(File("save.json.corrupt"), "{damaged");
    EXPECT_EQ(File("save.json"), "{}\n");
}

TEST_F(SaveTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    {
        const Settings first = Open();
        // The first one holds the folder for as long as it lives, and the end of the block gives
        // it back.
        EXPECT_THROW(Open(), SaveError);
    }
    EXPECT_NO_THROW(Open());
}

} // namespace
} // namespace Kavren
