/*
 * Reads and writes the player's counters straight through the settings, and repairs them when the
 * menu is entered. InitGlobalGameData must come before other uses of the profile: it fills in the
 * counters first and loads the resumable run last, because judging that run depends on a valid
 * game mode. A run that fails the check is dropped, and the mode goes back to survival.
 */
#include "shell/profile/profile.h"

#include "shell/procedures/game_manager.h"
#include "shell/profile/saved_run.h"
#include "shell/profile/serialize_tools.h"

#include <limits>

namespace Kavren {

namespace {

namespace Key = Constant::Game;

// `FirstRun` replaces a missing value or one outside `Least` to `Most`, both inclusive. Without
// limits any int is accepted.
struct Counter {
    const char* Name;
    int FirstRun = 0;
    int Least = std::numeric_limits<int>::min();
    int Most = std::numeric_limits<int>::max();
};

constexpr Counter GlobalGameData[] = {
    {Key::RestTimesToPlayEndlessMode, 3},
    {Key::CurrentGameMode, 0, 0, 1},
    {Key::InitToLearnedSkill},
    {Key::MaterialAmount},
    {Key::Gold, 3000},
    {Key::Vigor, 20},
    {Key::Honor},
    {Key::TeachPoint},
    {Key::CurrentEndlessPlayedLevel},
    {Key::EndlessRecord},
    {Key::CurrentUnlockChapter, 1, 1, kChapterCount},
    {Key::CurrentPlayingGameChapter, 1, 1, kChapterCount},
    {Key::TrainAtkValue},
    {Key::TrainHpValue},
    {Key::EquipmentDamageReduceValue},
    {Key::EquipmentAtkValue},
    {Key::EquipmentHpValue},
    {Key::EquipmentEnhanceHpValue},
    {Key::EquipmentEnhanceAtkValue},
    {Key::EquipmentEnhanceDamageReduceValue},
};

std::optional<TempGameData> ParseRun(std::string_view json) {
    // The front element is read only after the list is known to have parsed and not to be empty.
    auto runs = SerializeTools::ListFromJson<TempGameData>(json);
    if (!runs || runs->empty() || !CanBeContinued(runs->front(), ProfileReader::CurrentGameMode()))
        return std::nullopt;
    return std::move(runs->front());
}

void ForgetRun() {
    GameManager::ResetGameDataOnQuitGame();
    ProfileSaver::SaveGlobalData(Key::CurrentGameMode, static_cast<int>(GameMode::Survival));
}

} // namespace

int ProfileReader::GetGlobalData(std::string_view key) {
    return GameEntry::Setting().GetInt(key);
}

void ProfileReader::AddOrSubtract(std::string_view key, int change) {
    // Added in 64 bits, so 2,147,483,600 plus 100 becomes 2,147,483,700 without overflow and is
    // then stored as 2,147,483,647.
    ProfileSaver::SaveGlobalData(key, SaturateToInt(std::int64_t{GetGlobalData(key)} + change));
}

int ProfileReader::PlayingChapter() {
    return GetGlobalData(Key::CurrentPlayingGameChapter);
}

GameMode ProfileReader::CurrentGameMode() {
    return GetGlobalData(Key::CurrentGameMode) == 1 ? GameMode::Endless : GameMode::Survival;
}

void ProfileReader::InitGlobalGameData() {
    Settings& settings = GameEntry::Setting();
    // Taken before the repair below, so that a mode the repair changes can be noticed afterwards.
    const int mode = GetGlobalData(Key::CurrentGameMode);

    for (const char* family : {Key::EachChapterPlayedGameLevel, Key::EachChapterCompletedTimes}) {
        for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
            const std::string key = Constant::Numbered(family, chapter);
            // Writes the value back unchanged, which creates the key with 0 when it was missing.
            settings.SetInt(key, settings.GetInt(key));
        }
    }
    for (const Counter& counter : GlobalGameData) {
        int value = settings.GetInt(counter.Name, counter.FirstRun);
        if (value < counter.Least || value > counter.Most) {
            settings.Reject(counter.Name, "out of range");
            value = counter.FirstRun;
        }
        settings.SetInt(counter.Name, value);
    }

    // A stored mode of 7 has just become 0, so the saved run can no longer be matched to its mode
    // and is given up. A missing mode reads as 0 both times and passes.
    if (mode != GetGlobalData(Key::CurrentGameMode))
        ForgetRun();
    InitTempGameData();
}

void ProfileReader::InitTempGameData() {
    // Emptied first, so that no earlier run remains when the save has none to continue.
    GameManager::m_TempGameData = {};
    if (!GameEntry::Setting().GetBool(Key::GameStarted))
        return;
    if (auto run = ReadRecord(Key::TempGameData, ParseRun))
        GameManager::m_TempGameData = std::move(*run);
    else
        ForgetRun();
}

void ProfileSaver::SaveGlobalData(std::string_view key, int value) {
    GameEntry::Setting().SetInt(key, value);
}

void ProfileSaver::SaveInfiniteGlobalGameData() {
    for (const char* currency : {Key::MaterialAmount, Key::Gold, Key::Vigor, Key::Honor, Key::TeachPoint})
        SaveGlobalData(currency, 100'000'000);
    SaveGlobalData(Key::CurrentUnlockChapter, kChapterCount);
}

void ProfileSaver::SaveTempGameData() {
    GameEntry::Setting().SetString(Key::TempGameData,
                                   SerializeTools::ListToJson<TempGameData>({GameManager::m_TempGameData}));
}

} // namespace Kavren
