/*
 * Holds the texts under which the profile, the resumable run, the menu's timers and the settings
 * are stored, so that readers and writers share one spelling. Single values use a constant
 * directly, while families and sound groups build their key from a part given at run time. Several
 * constants differ from their text, so search a save for the text and not for the name.
 */
#pragma once

#include <string>

// The keys of the save. Their texts are in players' files, so they stay as they are, misspellings included.
namespace Kavren::Constant {

namespace Game {

// The profile's counters.
constexpr const char* CurrentGameMode = "CurrentGameMode";
constexpr const char* InitToLearnedSkill = "InitToLearnedSkill";
// A new profile starts with 3, from the counter table in the profile code.
constexpr const char* RestTimesToPlayEndlessMode = "RestTimesToPlayEndlessMode";
constexpr const char* Gold = "Gold";
constexpr const char* MaterialAmount = "MaterialAmount";
constexpr const char* TeachPoint = "TeachPoint";
constexpr const char* Vigor = "Vigor";
constexpr const char* Honor = "Honor";
constexpr const char* EndlessRecord = "EndlessRecord";
constexpr const char* CurrentEndlessPlayedLevel = "CurrentEndlessPlayedLevel";
constexpr const char* CurrentPlayingGameChapter = "CurrentPlayingGameChapter";
// Valid from 1 to kChapterCount, but saving does not check this. An 11 would be stored, then
// rejected by the next InitGlobalGameData and replaced by 1.
constexpr const char* CurrentUnlockChapter = "CurrentUnlockChapter";
// This and the other training and equipment totals start at 0 and have no range beyond that of
// int.
constexpr const char* TrainAtkValue = "TrainAtkValue";
constexpr const char* TrainHpValue = "TrainHpValue";
constexpr const char* EquipmentAtkValue = "EquipmentAtkValue";
constexpr const char* EquipmentHpValue = "EquipmentHpValue";
constexpr const char* EquipmentDamageReduceValue = "EquipmentDamageReduceValue";
constexpr const char* EquipmentEnhanceAtkValue = "EquipmentEnhanceAtkValue";
constexpr const char* EquipmentEnhanceHpValue = "EquipmentEnhanceHpValue";
constexpr const char* EquipmentEnhanceDamageReduceValue = "EquipmentEnhanceDamageReduceValue";

// Families of keys; `Numbered` appends the chapter, row, step or group.
constexpr const char* EachChapterPlayedGameLevel = "EachChapterPlayedGameLevel";
// One key per chapter, from EachChapterCompletedTimes1 to EachChapterCompletedTimes10, each
// written as 0 when missing.
constexpr const char* EachChapterCompletedTimes = "EachChapterCompletedTimes";
constexpr const char* Guide = "Guide";
constexpr const char* TrainningData = "TrainningData";
constexpr const char* StoreGroupSubRewardItem = "StoreGroupSubRewardItem";
constexpr const char* StoreGroupCdTIme = "StoreGroupCdTIme";
// Numbered puts the number at the end, so number 1 gives MissionRestWaitTime1, which is a
// different key from the Mission1RestWaitTime used below.
constexpr const char* MissionRestWaitTime = "MissionRestWaitTime";

// The resumable run.
constexpr const char* GameStarted = "GameStarted";
// The text is a JSON list holding a single run. The reader takes its first element and treats an
// empty list as unusable.
constexpr const char* TempGameData = "TempGameData";

// Tutorials.
constexpr const char* FirstTimePlayGame = "FirstTimePlayGame";
constexpr const char* FirstTimeBattle = "FirstTimeBattle";
constexpr const char* ReleaseToCreate = "ReleaseToCreate";

// Saved records.
constexpr const char* InventoryItemData = "InventoryItemData";
constexpr const char* FragmentData = "FragmentData";
constexpr const char* CharacterEquipSlotOrder = "CharacterEquipSlotOrder";
constexpr const char* PlayerLeaderBoardRankData = "PlayerLeaderBoardRankData";
constexpr const char* LeaderBoardRankData = "LeaderBoardRankData";

// Menu timers and quotas.
constexpr const char* Mission1RestColdTime = "Mission1RestWaitTime";
// The stored text is Mission1CompleteTime, so renaming the constant is harmless but changing the
// text loses the saved value.
constexpr const char* Mission1ReceiveTime = "Mission1CompleteTime";
constexpr const char* VigorResume = "VigorResume";
constexpr const char* HasResetResumeTime = "HasResetResumeTime";
constexpr const char* NormalBoxFreeToUse = "NormalBoxFreeToUse";
constexpr const char* AdvanceBoxFreeToUse = "AdvanceBoxFreeToUse";
constexpr const char* NormalBoxCdTime = "NormalBoxCdTime";
constexpr const char* AdvanceBoxCdTime = "AdvanceBoxCdTime";
constexpr const char* NormalBoxKey = "NormalBoxKey";
constexpr const char* AdvanceBoxKey = "AdvanceBoxKey";
constexpr const char* StoreOpenTime = "StoreOpenTime";
constexpr const char* RackOneTimes = "RackOneTimes";
constexpr const char* RackTwoTimes = "RackTwoTimes";
constexpr const char* RackThreeTimes = "RackThreeTimes";
constexpr const char* AdsNormalTimes = "AdsNormalTimes";
constexpr const char* AdsAdvenceTimes = "AdsAdvenceTimes";

// The daily and weekly resets.
constexpr const char* TimeStampRecord = "TimeStapRecord";
constexpr const char* TimeNodeOfDay = "TimeNodeOfDay";
constexpr const char* TimeNodeOfWeek = "TimeNodeOfWeek";
constexpr const char* EndlessPassCount = "EndLessPasCount";

} // namespace Game

namespace Setting {
constexpr const char* Language = "Setting.Language";
// The group name goes in unchanged, so "Music" gives "Setting.MusicMuted", and a change of case
// makes another key.
inline std::string SoundGroupMuted(const std::string& group) {
    return "Setting." + group + "Muted";
}
// Kept apart from the mute flag, so writing one leaves the other as it was.
inline std::string SoundGroupVolume(const std::string& group) {
    return "Setting." + group + "Volume";
}
} // namespace Setting

// Joins without a separator: "Guide" and 12 give "Guide12". A family whose own text ended in a
// digit could therefore collide with another number.
inline std::string Numbered(const char* family, int number) {
    return family + std::to_string(number);
}

} // namespace Kavren::Constant
