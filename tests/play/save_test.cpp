/*
 * Puts the save in trouble, by damage, a blocked or read-only folder, a foreign locale or rows
 * that no table has, and checks what the game keeps and what it tells the player. Most tests
 * prepare the trouble first and boot the game afterwards; one blocks the save of a game that is
 * already running.
 */
#include "drive/interpreter.h"
#include "play/fixture/play_test.h"

#include <fmt/core.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <clocale>
#include <locale>

namespace Kavren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Root would write into a read-only folder all the same.
void ObeyFilePermissions() {
    // Version 3 of the header goes with two data blocks of 32 capabilities each, and
    // CAP_DAC_OVERRIDE lies in the first. Pid 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2]{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    rights[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

using SaveTroubleTest = PlayTest;

TEST_F(SaveTroubleTest, ADamagedSaveComesBackFromItsBackupAndThePlayerIsTold) {
    Save().SetInt("Gold", 77);
    ASSERT_EQ(Drive({"frames 60"}).ExitStatus, 0);
    // The text breaks off inside the 77, so a reader that made do with it would find 7.
    Bake::WriteFile(SaveFile(), "{\"Gold\": 7");
    Boot();
    EXPECT_EQ(Save().GetInt("Gold"), 77);
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre(HasSubstr("backup")));
}

TEST_F(SaveTroubleTest, TheGameGoesOnWhileItCannotSaveAndCatchesUpAfterwards) {
    SkipTutorials();
    Boot();
    // A directory in the place of the temporary file makes the write fail while the old save stays
    // readable.
    const std::filesystem::path obstacle = Options.SaveFolder / "save.json.tmp";
    std::filesystem::create_directory(obstacle);
    EnterQuietRoom();
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_THAT(Drive({"get Vigor"}).Answers, ElementsAre(R"({"ok":true,"value":20})"));

    std::filesystem::remove(obstacle);
    // Only time passes here, so the game has to try the pending write again by itself.
    Seconds(3);
    EXPECT_THAT(Drive({"get Vigor"}).Answers, ElementsAre(R"({"ok":true,"value":15})"));
}

TEST_F(SaveTroubleTest, AReadOnlyFolderIsLoadedPlayedAndLeftAsItWas) {
    using namespace std::filesystem;
    SkipTutorials();
    Save().SetInt("Gold", 77);
    ASSERT_EQ(Drive({"frames 60"}).ExitStatus, 0);
    const std::string before = Bake::ReadFile(SaveFile());
    permissions(Options.SaveFolder, perms::owner_read | perms::owner_exec);
    ObeyFilePermissions();

    Boot();
    EnterQuietRoom();
    Seconds(5);
    EXPECT_EQ(Save().GetInt("Gold"), 77);
    // One message in all, however many writes fail during the five seconds.
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(Bake::ReadFile(SaveFile()), before);
    permissions(Options.SaveFolder, perms::owner_all);
}

TEST_F(SaveTroubleTest, ADecimalCommaChangesNeitherTheGameNorItsSave) {
    const Bake::TempFolder folder;
    const std::vector<std::string> commands = {"tap 1.5 2.5", "bot frames 900", "world", "ui"};
    // The reference run comes before the locale is changed, and has its own save folder.
    const DriveResult plain = RunDrive({"--save-dir", folder / "save"}, commands);

    const std::string compile =
        fmt::format("localedef -i de_DE -f ISO-8859-1 '{}'", (folder / "de_DE").string());
    ASSERT_EQ(std::system(compile.c_str()), 0);
    // LOCPATH must point to the freshly compiled locale before it is looked up by name; the system
    // then need not have it installed.
    setenv("LOCPATH", folder.Path().c_str(), 1);
    std::locale::global(std::locale("de_DE"));
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    Launch();
    Interpreter interpreter(Game(), Options.Seed, {});
    for (std::size_t i = 0; i < commands.size(); ++i)
        EXPECT_EQ(interpreter.Execute(commands[i]), plain.Answers.at(i));
    EXPECT_EQ(Bake::ReadFile(SaveFile()), Bake::ReadFile(folder / "save/save.json"));
}

struct LostRow {
    const char* Key;
    const char* Record;
    /// What must be left of it.
    const char* Kept;
};

/// Each record holds row 987654, which no table has, beside a row that is there.
class LostRowTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    // The third case loses only a skill and keeps its item. Row 1003 must survive in the first
    // three cases and 102 in the last.
    static constexpr LostRow kCases[] = {
        {"FragmentData", R"({"target":[{"Id":987654,"Amount":5},{"Id":1003,"Amount":7}]})", ":1003"},
        {"InventoryItemData", R"({"keys":[1,2],"values":[{"ItemId":987654},{"ItemId":1003}]})", ":1003"},
        {"InventoryItemData",
         R"({"keys":[1],"values":[{"ItemId":1003,"EquipSkillData":[{"SkillId":987654}]}]})", ":1003"},
        {"StoreGroupSubRewardItem1", R"({"target":[987654,102]})", R"({"target":[102]})"},
    };
};

TEST_P(LostRowTest, IsDroppedAloneAndACopyIsSetAside) {
    const LostRow& lost = kCases[GetParam()];
    Save().SetString(lost.Key, lost.Record);
    Boot();
    EXPECT_THAT(Save().GetString(lost.Key), testing::AllOf(HasSubstr(lost.Kept), Not(HasSubstr("987654"))));
    EXPECT_THAT(Bake::ReadFile(Options.SaveFolder / "save.json.corrupt"), HasSubstr("987654"));
}

// The indexes run from 0 to 3, so a new case needs a higher end to be run.
INSTANTIATE_TEST_SUITE_P(StackItemSkillAndOffer, LostRowTest, testing::Range(0, 4));

} // namespace
} // namespace Kavren
