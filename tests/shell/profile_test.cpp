/*
 * Checks how the player's progress is written, read back and repaired. The first tests turn values
 * into JSON and back without a game. The others make a Framework, plant values in its settings,
 * run the static start-up or counter functions, which work on those same settings, and read the
 * result there.
 */
#include "battle/hero/player_data.h"
#include "menu/main/procedure_utlity.h"
#include "menu/stamina/main_manager.h"
#include "shell/profile/profile.h"
#include "shell/profile/serialize_tools.h"

#include <gmock/gmock.h>

#include <limits>

namespace Kavren {

using namespace SerializeTools;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

TEST(SerializeTools, ListsAndDictionariesHaveTheSavedForm) {
    EXPECT_EQ(ListToJson<TrainningData>({{1, 3}, {2, 0}}),
              R"({"target":[{"TrainningID":1,"Level":3},{"TrainningID":2,"Level":0}]})");
    EXPECT_EQ((DicToJson<int, std::string>({{9, "b"}, {5, "a"}})), R"({"keys":[9,5],"values":["b","a"]})");

    const auto read = DicFromJson<int, int>;
    // Keys and values are paired in the order of the text up to the shorter list, so key 7 is
    // dropped. A repeated key or one of the wrong type rejects the whole dictionary.
    EXPECT_THAT(read(R"({"keys":[9,5,7],"values":[1,2]})").value(), ElementsAre(Pair(9, 1), Pair(5, 2)));
    EXPECT_FALSE(read(R"({"keys":[9,9],"values":[1,2]})"));
    EXPECT_FALSE(read(R"({"keys":["9"],"values":[1]})"));
}

TEST(SerializeTools, ARunKeepsItsHeroExactly) {
    auto hero = std::make_shared<PlayerData>(PlayerData::kTypeId);
    // 2^53 + 1 is the first whole number that a double cannot hold. If the JSON passed through
    // one, 9007199254740993 would come back as 9007199254740992.
    hero->HpValue = (std::int64_t{1} << 53) + 1;
    hero->BulletDamageFix = 0.7f * 0.68f;
    hero->EquipSkills = {{7203, 12.5f, "burn"}};
    const std::string json = ToJson(TempGameData{hero, 7, 210, 3, {{12, 2, 1, 30}}});
    EXPECT_THAT(json,
                HasSubstr(R"({"TempPlayerData":{"m_name":"","m_Id":-1,"m_TypeId":10000,"m_Position":{"x":)"));

    const TempGameData run = FromJson<TempGameData>(json).value();
    EXPECT_EQ(run.TempPlayerData->HpValue, hero->HpValue);
    EXPECT_EQ(run.TempPlayerData->BulletDamageFix, hero->BulletDamageFix);
    EXPECT_EQ(ToJson(run), json);
}

TEST(Profile, OnlyMissingOrUnusableCountersGetTheirFirstRunValues) {
    Framework framework;
    Settings& save = framework.Settings;
    // A stored 0 is a valid value and must not be taken for a missing one, hence the default of -1
    // in the check. Text in place of a number and chapter 11 both count as unusable.
    save.SetInt("Vigor", 0);
    save.SetString("Gold", "lots");
    save.SetInt("CurrentPlayingGameChapter", 11);
    ProfileReader::InitGlobalGameData();

    EXPECT_EQ(save.GetInt("Vigor", -1), 0);
    EXPECT_EQ(save.GetInt("Gold"), 3000);
    EXPECT_EQ(save.GetInt("CurrentPlayingGameChapter"), 1);
    EXPECT_EQ(save.GetInt("RestTimesToPlayEndlessMode"), 3);
    EXPECT_TRUE(save.Has("EachChapterCompletedTimes10"));
}

TEST(Profile, ARunWithoutASnapshotOrAModeIsNoRun) {
    for (const int mode : {1, 7}) {
        Framework framework;
        framework.Settings.SetBool("GameStarted", true);
        framework.Settings.SetInt("CurrentGameMode", mode);
        // This is valid JSON but holds no hero, so there is no run to resume and both the flag and
        // the mode are cleared.
        framework.Settings.SetString("TempGameData", R"({"target":[]})");
        ProfileReader::InitGlobalGameData();
        EXPECT_FALSE(framework.Settings.GetBool("GameStarted"));
        EXPECT_EQ(framework.Settings.GetInt("CurrentGameMode"), 0);
    }
}

TEST(Profile, CountersStopAtTheLimits) {
    Framework framework;
    framework.Settings.SetInt("Gold", std::numeric_limits<int>::max() - 1);
    ProfileReader::AddOrSubtract("Gold", 5);
    EXPECT_EQ(ProfileReader::GetGlobalData("Gold"), std::numeric_limits<int>::max());
    // The smallest int has no positive counterpart, so a limit check that negated the amount would
    // overflow itself.
    ProfileReader::AddOrSubtract("Honor", std::numeric_limits<int>::min());
    ProfileReader::AddOrSubtract("Honor", -1);
    EXPECT_EQ(ProfileReader::GetGlobalData("Honor"), std::numeric_limits<int>::min());
}

/// A value that is rejected reads as missing from then on, so it must be handled as missing at once: else the
/// next start finds the day not yet begun, or the stamp never set.
TEST(Profile, ADamagedDayOrStaminaStampIsMendedAtOnceAndPaysNothing) {
    Framework framework;
    Settings& save = framework.Settings;
    save.SetString("TimeNodeOfDay", "damaged");
    save.SetString("TimeNodeOfWeek", "damaged");
    ProcedureUtlity::ResetTotal();
    // These values stand for a day already in progress. The second reset would overwrite them if
    // the first had not replaced the damaged stamps.
    save.SetInt("AdsNormalTimes", 0);
    save.SetInt("EndLessPasCount", 50);
    ProcedureUtlity::ResetTotal();
    EXPECT_EQ(save.GetInt("AdsNormalTimes"), 0);
    EXPECT_EQ(save.GetInt("EndLessPasCount"), 50);

    save.SetInt("Vigor", 3);
    save.SetString("VigorResume", "damaged");
    save.SetInt("HasResetResumeTime", 1);
    // Without a usable stamp no elapsed time can be told, so the 3 must stay as it is.
    MainManager::Init();
    MainManager::ResumeVigor();
    EXPECT_EQ(save.GetInt("Vigor"), 3);
}

} // namespace Kavren
