/*
 * Checks the command driver, partly through RunDrive and partly on the fixture's own game. Equal
 * seeds replay equally, bad commands leave the game alone, taps land in a wide window, and a save
 * folder serves one game at a time.
 */
#include "drive/interpreter.h"
#include "play/fixture/play_test.h"

namespace Kavren {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using DriverTest = PlayTest;

TEST_F(DriverTest, TheSameSeedAndTouchesGiveTheSameGameDrawnOrNot) {
    const Bake::TempFolder folder;
    // The command in between runs before each monkey. Its answers are compared too, so a
    // screenshot has to answer just as "frames 0" does.
    const auto play = [](const std::string& seed, const std::string& between) {
        DriveResult result = RunDrive({"--seed", seed}, {"frames 60", between, "monkey 1500", between,
                                                         "monkey 1500", "world", "log", "ui"});
        EXPECT_EQ(result.ExitStatus, 0) << result.Errors;
        return result.Answers;
    };
    const std::vector<std::string> first = play("7", "frames 0");
    EXPECT_TRUE(first == play("7", "screenshot " + (folder / "shot.png").string()));
    EXPECT_TRUE(first != play("8", "frames 0"));
}

TEST_F(DriverTest, AWrongCommandIsRefusedAndChangesNothing) {
    Launch();
    Interpreter interpreter(Game(), 1);
    for (const char* line : {"dance", "frames", "frames -1", "frames 1.5", "frames 1 2", "clock nan",
                             "clock 1e300", "tap 5", "tap Nothing", "press x y", "ui all", "start over",
                             "get", "\xff", "screenshot /no/such/folder/shot.png"})
        EXPECT_THAT(interpreter.Execute(line), StartsWith(R"({"ok":false,"error":")")) << line;
    EXPECT_EQ(Game().Host().FrameCount(), 0);
    // A space before the command and a carriage return after it are tolerated, and an unknown key
    // is null rather than an error.
    EXPECT_EQ(interpreter.Execute(" get Missing\r"), R"({"ok":true,"value":null})");
}

TEST_F(DriverTest, TapsReachTheGameInAWideWindow) {
    Options.WindowSize = {1280, 720};
    SkipTutorials();
    Boot();
    const Element start = Game().Find("StartButton").value();
    // 405 is the width of a 9:16 column 720 high; centred in 1280 it starts at x = 437.
    EXPECT_GT(start.Area.Min.x, (1280 - 405) / 2);
    EXPECT_GT(start.Area.Min.y, 720 / 2);
    Game().Tap(start.Area.Center());
    WaitForForm("LoadingForm", kSecond);
}

TEST_F(DriverTest, ASecondCopyOnTheSameSaveRefusesToStart) {
    Launch();
    const DriveResult second = RunDrive({"--save-dir", Options.SaveFolder}, {"frames 1"});
    EXPECT_EQ(second.ExitStatus, 1);
    EXPECT_THAT(second.Errors, HasSubstr("already running"));
}

} // namespace
} // namespace Kavren
