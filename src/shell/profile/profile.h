#pragma once

#include "shell/game_entry.h"
#include "shell/profile/constant.h"

#include <optional>
#include <string_view>

namespace Kavren {

constexpr int kChapterCount = 10;

/// The value of "CurrentGameMode".
enum class GameMode { Survival, Endless };

/// The reading side of the player's profile. The save itself holds the truth; nothing is mirrored.
namespace ProfileReader {
/// 0 when missing.
int GetGlobalData(std::string_view key);
/// Stops at the limits of 32 bits. Whether the player can pay is the caller's to check.
void AddOrSubtract(std::string_view key, int change);
/// The chapter chosen in the menu, or being played.
int PlayingChapter();
GameMode CurrentGameMode();

/// Gives every counter that is missing or unusable its first-run value, and drops a run that cannot be
/// continued.
void InitGlobalGameData();
/// Loads the run to continue into `GameManager::m_TempGameData`, or empties it when there is none.
void InitTempGameData();

/// The record under `key` as `parse` reads it, such as `SerializeTools::ListFromJson<int>`. Nothing when the
/// key is missing; a text that does not parse is rejected from the save and counts as missing.
template <class Parse>
auto ReadRecord(std::string_view key, Parse parse) -> decltype(parse(key)) {
    Settings& settings = GameEntry::Setting();
    const std::string json = settings.GetString(key);
    if (!settings.Has(key))
        return std::nullopt;
    auto record = parse(json);
    if (!record)
        settings.Reject(key, "not a usable record");
    return record;
}
} // namespace ProfileReader

/// The writing side of the player's profile.
namespace ProfileSaver {
void SaveGlobalData(std::string_view key, int value);
/// For the developers' test button: every currency and every chapter.
void SaveInfiniteGlobalGameData();
void SaveTempGameData();
} // namespace ProfileSaver

} // namespace Kavren
