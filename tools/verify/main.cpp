/*
 * Runs the checks over one shared Content and turns the faults it gathered into lines on stderr
 * and an exit code. An exception from a check ends the run with only its own message, and the
 * faults found until then are not printed.
 */
#include "verify/checks.h"

#include "platform/components.h"
#include "shell/components.h"

#include <cstdlib>

#include <fmt/core.h>

int main(int argc, char** argv) try {
    using namespace Kavren;
    using namespace Kavren::Bake;

    if (argc != 3) {
        fmt::print(stderr, "Checks that baked content holds together.\n"
                           "Usage: kavren-verify CONTENT_FOLDER FOLDER_THAT_HOLDS_ASSETS\n");
        return EXIT_FAILURE;
    }
    RegisterPlatformComponents();
    RegisterGameComponents();

    // Given "build" as the second argument, the assets are sought in build/Assets/GameMain.
    Content content({.content = argv[1], .out = std::filesystem::path(argv[2]) / "Assets/GameMain"});
    for (const auto check :
         {CheckAssetTables, CheckBattleTables, CheckLevelTables, CheckOpeningQuestions, CheckRooms,
          CheckMenuTables, CheckGoodsOnSale, CheckRivals, CheckTexts, CheckTemplates})
        check(content);
    for (const std::string& fault : content.Faults())
        fmt::print(stderr, "{}\n", fault);
    return content.Faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
