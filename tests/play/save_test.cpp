#include "play/fixture/play_test.h"

namespace Kavren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SaveTroubleTest = PlayTest;

TEST_F(SaveTroubleTest, ADamagedSaveComesBackFromItsBackupAndThePlayerIsTold) {
    Save().SetInt("Gold", 77);
    ASSERT_EQ(Drive({"frames 60"}).ExitStatus, 0);
    Bake::WriteFile(SaveFile(), "{\"Gold\": 7");
    Boot();
    EXPECT_EQ(Save().GetInt("Gold"), 77);
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre(HasSubstr("backup")));
}

TEST_F(SaveTroubleTest, TheGameGoesOnWhileItCannotSaveAndCatchesUpAfterwards) {
    SkipTutorials();
    Boot();
    const std::filesystem::path obstacle = Options.SaveFolder / "save.json.tmp";
    std::filesystem::create_directory(obstacle);
    EnterQuietRoom();
    EXPECT_THAT(Logged(LogKind::Toast), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_THAT(Drive({"get Vigor"}).Answers, ElementsAre(R"({"ok":true,"value":20})"));

    std::filesystem::remove(obstacle);
    Seconds(3);
    EXPECT_THAT(Drive({"get Vigor"}).Answers, ElementsAre(R"({"ok":true,"value":15})"));
}

} // namespace
} // namespace Kavren
