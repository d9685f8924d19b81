/*
 * Spoils one asset at a time in a private copy of the program and its assets, then runs the bot
 * there. The program must exit with status 1 and name the file in its errors. A new case needs an
 * entry in the list at the end and, unless the file is simply removed, a function that spoils its
 * bytes.
 */
#include "play/fixture/play_test.h"

namespace Kavren {
namespace {

namespace fs = std::filesystem;

struct Damage {
    std::string Name;
    std::string File;
    /// Null removes the file.
    std::string (*Spoil)(std::string bytes);
};

// Found by the test framework when it prints a parameter, which it would otherwise show as raw
// bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.File;
}

class BrokenAssetTest : public testing::TestWithParam<Damage> {};

TEST_P(BrokenAssetTest, EndsTheProgramWithAMessageThatNamesTheFile) {
    const Damage& damage = GetParam();
    const Bake::TempFolder install;
    fs::copy(ProgramFolder() / "kavren-drive", install / "kavren-drive");
    fs::copy(ProgramFolder() / "Assets", install / "Assets", fs::copy_options::recursive);
    const fs::path file = install / "Assets/GameMain" / damage.File;
    if (damage.Spoil)
        Bake::WriteFile(file, damage.Spoil(Bake::ReadFile(file)));
    else
        fs::remove(file);

    // The extension is cut before the comparison, so Scenes/Game.json is looked for as
    // Scenes/Game.
    const DriveResult result = RunDrive({}, {"bot run"}, install.Path());
    EXPECT_EQ(result.ExitStatus, 1);
    // A template's faults are reported at the line of its source, which has another extension.
    EXPECT_THAT(result.Errors, testing::HasSubstr(fs::path(damage.File).replace_extension().string()));
}

std::string Truncated(std::string bytes) {
    // The file needs at least three bytes, or the subtraction wraps round.
    return bytes.erase(bytes.size() - 3);
}

std::string WithAWrongClosingTag(std::string bytes) {
    // Goes in after the slash and gives </NoDictionary>, so the file has to contain the closing
    // tag.
    return bytes.insert(bytes.find("</Dictionary>") + 2, "No");
}

std::string WithAnUnknownKey(std::string bytes) {
    // Lands just behind the opening brace. The trailing comma needs another key to follow.
    return bytes.insert(1, R"("colour": 1,)");
}

INSTANTIATE_TEST_SUITE_P(, BrokenAssetTest,
                         testing::Values(Damage{"TruncatedTable", "DataTables/Sound.bytes", Truncated},
                                         Damage{"MalformedDictionary",
                                                "Localization/English/Dictionaries/Default.xml",
                                                WithAWrongClosingTag},
                                         Damage{"UnknownKey", "UI/UIForms/MenuForm.json", WithAnUnknownKey},
                                         Damage{"MissingScene", "Scenes/Game.json", nullptr},
                                         Damage{"TruncatedLayout", "Entities/SpawnPoint/C1.json", Truncated}),
                         [](const auto& test) { return test.param.Name; });

} // namespace
} // namespace Kavren
