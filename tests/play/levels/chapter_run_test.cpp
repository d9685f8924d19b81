/*
 * Plays chapter 1 from its start room to the results, in fresh runs or in runs written into the
 * save at a chosen room. SaveRunAt prepares such a run and the start button enters it; ClearRoom
 * or Die ends the fight, and the tests then read the save, the forms and the hero. RoomTimeline
 * watches the game and measures when each step of a room follows its trigger. Clearing, paying and
 * going home are spread over seconds of play, so the waits and their order matter.
 */
#include "battle/battle_manager.h"
#include "battle/hero/player_logic.h"
#include "battle/skills/skill_manager_base.h"
#include "drive/battle.h"
#include "levels/chapter/chapter_manager.h"
#include "levels/forms/boss_banner.h"
#include "levels/game/game_base.h"
#include "levels/rooms/check_point_manager_base.h"
#include "levels/rooms/gear_controller.h"
#include "menu/inventory/inventory_manager.h"
#include "monsters/monster_logic.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "play/fixture/play_test.h"
#include "play/levels/room_timeline.h"
#include "shell/procedures/procedure_main.h"
#include "shell/profile/serialize_tools.h"
#include "shell/tables/rows.h"

#include <nlohmann/json.hpp>

namespace Kavren {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ChapterRunTest : public PlayTest {
protected:
    /// Continues a saved run of chapter 1 in that room, with a plain hero.
    void ResumeIn(int room, const std::function<void(PlayerData&)>& change = {}) {
        SaveRunAt(room, change);
        StartChapter();
    }
    /// The same, up to the tap that starts it.
    void SaveRunAt(int room, const std::function<void(PlayerData&)>& change = {}) {
        SkipTutorials();
        Boot();
        auto hero = std::make_shared<PlayerData>(PlayerData::kTypeId);
        hero->Level = 1;
        hero->HpValue = hero->maxHpValue = hero->BaseHpValue = 400;
        hero->AttackValue = hero->BaseAttackValue = 100;
        hero->BulletDamageFix = 1;
        hero->WeaponId = 10000;
        hero->m_WeaponData = std::make_shared<WeaponData>(10000);
        // Applied last, so a test can override the values above.
        if (change)
            change(*hero);
        Save().SetString("TempGameData", SerializeTools::ListToJson<TempGameData>({{hero, room, 0, 1, {}}}));
        // Together with the data above this makes the run one to continue; a finished run has it
        // false.
        Save().SetBool("GameStarted", true);
    }
    void ClearRoom() {
        // An earlier gold event would end the wait before a single monster is killed.
        ClearLog();
        // Kills on each check whatever has come in by then, since monsters arrive in waves and
        // some may not be active yet. The gold event reports that the room is clear.
        WaitFor(
            [this] {
                for (MonsterLogic* monster : Battle::Monsters())
                    if (monster->GetNode().ActiveSelf())
                        monster->Kill();
                return HasLogged("OnGoldCollectEvent");
            },
            30 * kSecond);
    }
    void Die() {
        Hero().OnDead();
        Tap("ReturnBtn");
        WaitForForm("SettlementForm");
        Frames(1);
    }
    void GoHome() {
        Tap("Return_Btn");
        Game().WaitForMenu();
    }
    bool HasLogged(const std::string& event) {
        const std::vector<std::string> events = Logged(LogKind::Event);
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    static int FragmentsOwned() {
        // Counts across the stacks, because the caller does not know which item a death drops.
        int total = 0;
        for (const auto& stack : InventoryManager::m_FragmentDataList)
            total += stack->Amount;
        return total;
    }
    static const DRLevelData& Chapter() { return ChapterManager::Row(1); }

    /// Gets past the forms of the clear, waits for the way out and walks into the exit.
    void LeaveRoom() {
        // The barrier has to be down and the skill choice over before the second wait looks for
        // the HUD on top. z = 16 lies in the exit.
        PlayUntil([] { return !RoomTimeline::BarrierUp() && !GameBase::SkillFormShowing; });
        PlayUntil([this] { return Game().Forms().back() == "GameOnForm"; });
        Hero().Teleport({0, 0, 16});
    }
    static bool Dropped() { return RoomTimeline::Manager() && RoomTimeline::Manager()->IsEnterGame; }
    static bool HasMonsters() { return !Battle::Monsters().empty(); }
    static bool BannerShown() { return Scene::Root().GetInChildren<BossBanner>() != nullptr; }
    /// The game runs again after a pause.
    static std::function<bool()> Resumed() {
        // The flag lives in the lambda: the answer is true once a pause was seen and has ended.
        // Without it a game that has not paused yet would pass at once. Each call of Resumed
        // starts afresh, so a condition must not be reused for a second pause.
        return [paused = false]() mutable {
            paused = paused || RoomTimeline::Paused();
            return paused && !RoomTimeline::Paused() && !BattleManager::GamePause;
        };
    }
};

TEST_F(ChapterRunTest, TheTutorialsMonstersWaitForADragAndItLeadsIntoRoomOne) {
    SkipTutorials();
    // Set after SkipTutorials, whose work these two lines take back in part.
    Save().SetInt("FirstTimeBattle", 0);
    Save().SetInt("ReleaseToCreate", 0);
    Boot();
    StartChapter();
    Seconds(2);
    // The first drag reaches the second step of the tutorial; three seconds without a touch then
    // bring no monsters. The next drag does, although it lasts a tenth of a second.
    Walk({0, 1}, 5);
    Seconds(3);
    EXPECT_THAT(Logged(LogKind::Analytics), Contains("Big Stage :1tutorial 2"));
    EXPECT_TRUE(Battle::Monsters().empty());

    Walk({0, 1}, 0.1);
    EXPECT_FALSE(Battle::Monsters().empty());
    PlayUntil([this] { return HasLogged("OnCheckPointStartEvent"); });
    EXPECT_EQ(GameBase::Level, 1);
    EXPECT_EQ(Save().GetInt("FirstTimeBattle"), 1);
    EXPECT_EQ(Save().GetInt("Vigor"), 20);
}

TEST_F(ChapterRunTest, AnInterruptedTutorialStillGetsItsMonsters) {
    SkipTutorials();
    Save().SetInt("FirstTimeBattle", 0);
    // ReleaseToCreate is already 1 while FirstTimeBattle is still 0, as when the player quits
    // between the two. The wait below ends only if the tutorial can still be finished from there.
    Save().SetInt("ReleaseToCreate", 1);
    Boot();
    StartChapter();
    PlayUntil([this] { return Save().GetInt("FirstTimeBattle") == 1; });
}

TEST_F(ChapterRunTest, TheStartRoomDropsTheHeroInAndTheNextRoomBeginsAtOnce) {
    SkipTutorials();
    Boot();
    // Made before the tap, so that events sent during loading are heard as well.
    RoomTimeline timeline(Game());
    Tap("StartButton");
    const auto lifted = [] { return Battle::Hero() && Battle::Hero()->Position().y > 19; };
    timeline.Expect(RoomTimeline::Entered(nullptr),
                    {{"the loading form closes", timeline.Heard("LoadSceneResSuccessEvent"), 0},
                     {"the hero is lifted", lifted, 0},
                     {"the hero drops", Dropped, 0.5},
                     {"the first wave", RoomTimeline::WaveIn(nullptr), 1.5},
                     {"the barrier", RoomTimeline::BarrierUp, {}},
                     {"the doors open", RoomTimeline::DoorsOpen, 1},
                     {"with their sound", timeline.Heard("10017"), 1},
                     {"the halo", RoomTimeline::HaloShown, 1.2}},
                    2);
    EXPECT_EQ(GameBase::Level, 1);

    // Kept before the hero leaves, because the new room is told from the old one by it.
    const CheckPointBase* start = RoomTimeline::Manager()->CurPoint;
    Hero().Teleport({0, 0, 16});
    // Here the wave comes at 0 instead of 1.5 seconds, with its monsters a quarter of a second
    // behind.
    timeline.Expect(RoomTimeline::Entered(start),
                    {{"the hero is put at its place", [this] { return Hero().Position().z < 3; }, 0},
                     {"the doors", [] { return !RoomTimeline::DoorsOpen(); }, 0},
                     {"the barrier", RoomTimeline::BarrierUp, 0},
                     {"the first wave", RoomTimeline::WaveIn(start), 0},
                     {"its monsters", HasMonsters, 0.25}},
                    1);
}

TEST_F(ChapterRunTest, TheLastTwoRoomsBeginAndAreClearedOnTheirClocks) {
    SaveRunAt(19);
    RoomTimeline timeline(Game());
    Tap("StartButton");
    timeline.Expect(RoomTimeline::Entered(nullptr),
                    {{"the hero drops", Dropped, 0.5},
                     {"the first wave", RoomTimeline::WaveIn(nullptr), 1.5},
                     {"its monsters", HasMonsters, 1.75}},
                    2);

    // GameBase::Level turns to the next room at the moment of the clear, while the hero still
    // stands in the old one, so it does not tell where the hero is.
    timeline.Expect(timeline.Cleared(),
                    {{"the gold", timeline.Heard("OnGoldCollectEvent"), 0},
                     {"the next room's number", [] { return GameBase::Level == 20; }, 0},
                     {"the experience", timeline.Heard("OnReceiveExperienceEvent"), 1.25},
                     {"the quiz", [this] { return IsOpen("QuestionForm"); }, 1.25},
                     {"the doors open", RoomTimeline::DoorsOpen, 2},
                     {"with their sound", timeline.Heard("10017"), 2},
                     {"the halo", RoomTimeline::HaloShown, 2.2},
                     {"the barrier goes", [] { return !RoomTimeline::BarrierUp(); }, 2.95}},
                    3.5);

    const CheckPointBase* before = RoomTimeline::Manager()->CurPoint;
    LeaveRoom();
    // The banner waits 1.5 seconds after the entry. The pause ends with the first wave at 3.3, and
    // the boss follows at 3.3 + 0.25 = 3.55.
    timeline.Expect(RoomTimeline::Entered(before),
                    {{"the pause", RoomTimeline::Paused, 0},
                     {"the banner", BannerShown, 1.5},
                     {"the first wave", RoomTimeline::WaveIn(before), 3.3},
                     {"the game goes on", Resumed(), 3.3},
                     {"its boss", HasMonsters, 3.55}},
                    4);

    timeline.Expect(timeline.Cleared(),
                    {{"the gold", timeline.Heard("OnGoldCollectEvent"), 0},
                     {"the experience", timeline.Heard("OnReceiveExperienceEvent"), {}},
                     {"a quiz", [this] { return IsOpen("QuestionForm"); }, {}},
                     {"the doors open", RoomTimeline::DoorsOpen, 2},
                     {"with their sound", timeline.Heard("10017"), 2},
                     {"the halo", RoomTimeline::HaloShown, 2.2},
                     {"the barrier goes", [] { return !RoomTimeline::BarrierUp(); }, 2.95}},
                    3.5);
    // Still 20: after the last room there is none to count up to.
    EXPECT_EQ(GameBase::Level, 20);
}

TEST_F(ChapterRunTest, ARunResumedInTheBossRoomShowsTheBannerAtOnce) {
    SaveRunAt(20);
    RoomTimeline timeline(Game());
    Tap("StartButton");
    // With a resumed run the banner starts with the room instead of 1.5 seconds in, and the wave
    // follows at 2 rather than 3.3.
    timeline.Expect(RoomTimeline::Entered(nullptr),
                    {{"the pause", RoomTimeline::Paused, 0},
                     {"the banner", BannerShown, 0},
                     {"the hero drops", Dropped, 0.5},
                     {"the first wave", RoomTimeline::WaveIn(nullptr), 2},
                     {"the game goes on", Resumed(), 2},
                     {"its boss", HasMonsters, 2.25}},
                    3);
}

TEST_F(ChapterRunTest, ARunCutOffMidRoomContinuesThereWithTheSameHeroAndSkills) {
    EnterQuietRoom();
    PlayUntil([] { return GameBase::Level == 4 && !Battle::Monsters().empty(); }, 300 * kSecond);
    // Read before the restart, which writes a TempGameData of its own. The save keeps this JSON as
    // a string, so it is parsed by itself; the run is the first element of "target".
    const auto saved = nlohmann::json::parse(Save().GetString("TempGameData"))["target"][0];
    // Two empty lists would match below without proving anything.
    ASSERT_GE(saved["TempSkillList"].size(), 1u);

    // There is one answer for each command, so "world" is at 3 and the run saved again at 4.
    const DriveResult restart =
        Drive({"frames 60", "tap ContinueButton", "frames 50", "world", "get TempGameData"});
    ASSERT_EQ(restart.ExitStatus, 0) << restart.Errors;
    const auto world = nlohmann::json::parse(restart.Answers.at(3));
    EXPECT_EQ(world["room"], 4);
    // m_Id is the one field that may differ between the saved hero and the resumed one.
    for (const auto& [field, value] : saved["TempPlayerData"].items())
        if (field != "m_Id") {
            EXPECT_EQ(world["hero"][field], value) << field;
        }
    const std::string resaved = nlohmann::json::parse(restart.Answers.at(4))["value"];
    EXPECT_EQ(nlohmann::json::parse(resaved)["target"][0]["TempSkillList"], saved["TempSkillList"]);
}

TEST_F(ChapterRunTest, AResumedHeroIsFreeAndMortalAndItsRoomScalesTheMonsters) {
    // A hero saved while invincible or frozen would otherwise stay so, as nothing in the new run
    // would end the state.
    ResumeIn(10, [](PlayerData& hero) { hero.bInvincible = hero.bFrozen = true; });
    EXPECT_FALSE(Hero().m_PlayerData->bInvincible);
    EXPECT_FALSE(Hero().m_PlayerData->bFrozen);

    WaitFor([] { return !Battle::Monsters().empty(); });
    Frames(1);
    const MonsterLogic& monster = *Battle::Monsters().front();
    // The monster's row is found by the WeaponId of its data, whereas the row's own WeaponID leads
    // to its weapon.
    const DRMonster& row = GameEntry::Table<DRMonster>().Get(monster.m_MonsterData->WeaponId);
    // Entry 2 of either list is the one that holds in room 10. The product is cut to a whole
    // number, not rounded.
    const float hp = ChapterManager::PraseLeveDataString(Chapter().HpExtras)[2];
    const float attack = ChapterManager::PraseLeveDataString(Chapter().DamageExtras)[2];
    EXPECT_EQ(monster.m_MonsterData->MaxHp, Truncate(hp * static_cast<float>(row.Hp)));
    EXPECT_EQ(monster.m_Weapon->_weaponData->Damage,
              Truncate(attack * static_cast<float>(WeaponData(row.WeaponID).Damage)));
}

TEST_F(ChapterRunTest, AGearGoesOutAndBackAndHurtsOnEachTouch) {
    ResumeIn(16);
    // GamePause leaves the clock running, so the gear goes on moving.
    BattleManager::GamePause = true;
    const Node& gear = Scene::FindWithTag("Gear")->GetInChildren<GearController>()->GetNode();
    const Vec3 start = gear.Parent()->Require("0").Position();
    const Vec3 end = gear.Parent()->FindAllWithTag("GearEnd").at(0)->Position();
    Seconds(2.1);
    EXPECT_LT(distance(gear.Position(), end), 1e-3f);
    Seconds(2.3);
    EXPECT_LT(distance(gear.Position(), start), 1e-3f);

    // Halfway between the ends the gear passes twice in 4.6 seconds, out and back. The loss is
    // therefore two hits, not one for each frame of contact, and each hit is rounded by itself
    // before doubling.
    Hero().Teleport(Flat(start + end) / 2.f);
    Seconds(4.6);
    EXPECT_EQ(Hero().m_PlayerData->HpValue, 400 - 2 * RoundHalfEven(50 * GameBase::m_TrapAttackExtra));
}

TEST_F(ChapterRunTest, AWinIsEitherResumableAndUnpaidOrPaidOnceAndOver) {
    ResumeIn(20);
    EXPECT_EQ(Time::Scale(), 0) << "the boss's banner plays under the pause";
    ClearRoom();
    // The barrier is gone 2.95 seconds after a clear, so after 3 the way out is open.
    Seconds(3);
    Hero().Teleport({0, 0, 16});
    const int vigor = Save().GetInt("Vigor");
    for (int frame = 0; frame < kSecond; ++frame) {
        Frames(1);
        // Read from the disk after each frame, as a process killed at that moment would leave it.
        // Either the run is open, with 3000 gold and chapter 1, or it is over, with the reward
        // paid and chapter 2 next. A mixture could pay twice or lose the reward.
        const auto file = nlohmann::json::parse(Bake::ReadFile(SaveFile()));
        const bool over = !file["GameStarted"].get<bool>();
        ASSERT_EQ(file["Gold"], over ? 3000 + Chapter().GoldReward : 3000);
        ASSERT_EQ(file["CurrentPlayingGameChapter"], over ? 2 : 1);
    }
    ASSERT_TRUE(IsOpen("SettlementForm"));
    EXPECT_EQ(Save().GetInt("CurrentUnlockChapter"), 2);
    EXPECT_EQ(Save().GetInt("EachChapterCompletedTimes1"), 1);
    EXPECT_EQ(Save().GetInt("TeachPoint"), Chapter().TpReward);
    EXPECT_EQ(Save().GetInt("Vigor"), vigor + Chapter().Vigor);
    EXPECT_THAT(Texts(),
                Contains("x " + std::to_string(ChapterManager::ParesItemReward(Chapter())[0].Amount)));
    EXPECT_THAT(Texts(), Contains("Chapter 1"));
}

TEST_F(ChapterRunTest, ABossesEntranceAndThePauseFormDoNotEndEachOthersPause) {
    ResumeIn(20);
    // Opened and closed during the banner: the entrance still holds its own pause afterwards.
    Tap("PauseButton");
    Tap("ResumeButton");
    ASSERT_TRUE(Battle::Monsters().empty());
    EXPECT_EQ(Time::Scale(), 0);

    Tap("PauseButton");
    // The other way round: the entrance runs out under the open form, whose pause has to stay
    // until it is resumed.
    Seconds(3);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("ResumeButton");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ChapterRunTest, ALaterWinDropsEveryItemButNoFirstClearRewards) {
    // Chapter 1 has been won before and chapter 5 is open, which this win must not pull back to 2.
    Save().SetInt("EachChapterCompletedTimes1", 1);
    Save().SetInt("CurrentUnlockChapter", 5);
    ResumeIn(20);
    ClearRoom();
    PlayUntil([this] { return IsOpen("SettlementForm"); });
    Frames(1);
    for (const int item : ChapterManager::ItemRewards(Chapter()))
        EXPECT_THAT(InventoryManager::GetFragmentData(item)->Amount,
                    testing::AllOf(testing::Ge(Chapter().MinNum), testing::Le(Chapter().MaxNum)));
    EXPECT_EQ(Save().GetInt("TeachPoint"), 0);
    EXPECT_EQ(Save().GetInt("CurrentUnlockChapter"), 5);
}

TEST_F(ChapterRunTest, ADeathPaysForTheShareOfTheChapterReached) {
    ResumeIn(15, [](PlayerData& hero) { hero.bSnitch = true; });
    const int fragments = FragmentsOwned();
    Die();
    // Room 15 counts although it was not cleared. With a reward of 1000 the share would be 750,
    // and the extra of 5 to 40 percent would allow 787 to 1051, the last 1 being room for
    // rounding.
    const int share = Chapter().GoldReward * 15 / 20;
    EXPECT_GE(Save().GetInt("Gold") - 3000, share + share * 5 / 100);
    EXPECT_LE(Save().GetInt("Gold") - 3000, share + share * 40 / 100 + 1);
    EXPECT_THAT(FragmentsOwned() - fragments, testing::AllOf(testing::Gt(0), testing::Le(Chapter().MaxNum)));
    EXPECT_EQ(Save().GetInt("CurrentUnlockChapter"), 1);
    // Three quarters of the way through the first chapter, which beats 25 % at its end.
    EXPECT_THAT(Texts(), Contains("you beat 18.75% of the players"));
}

TEST_F(ChapterRunTest, EveryRunOfAProcessHitsAndPaysAlikeAndLeavesNothingBehind) {
    std::vector<std::array<std::int64_t, 5>> runs;
    // Several runs in one process show what a single one cannot: a node, tween or subscription
    // left behind makes a later row differ from the first.
    for (int run = 0; run < 3; ++run) {
        EnterQuietRoom();
        const int gold = Save().GetInt("Gold");
        const auto monster = Spawn(2, 0, 6).m_MonsterData;
        WaitFor([&] { return monster->Hp < monster->MaxHp; });
        const std::int64_t damage = monster->MaxHp - monster->Hp;
        Die();
        GoHome();
        // Gives closing animations time to end, as their tweens and nodes would be counted too.
        Seconds(3);
        runs.push_back({damage, Save().GetInt("Gold") - gold, Scene::NodeCount(), Tween::Count(),
                        GameEntry::Event().SubscriptionCount()});
    }
    EXPECT_EQ(runs[0][0], 100);
    // A death in room 1 of 20 pays one twentieth of the reward.
    EXPECT_EQ(runs[0][1], Chapter().GoldReward / 20);
    EXPECT_THAT(runs, testing::Each(runs[0]));
}

TEST_F(ChapterRunTest, NothingOpensOrPausesOnceTheWayHomeHasBegun) {
    EnterQuietRoom();
    // A full level and a death each lead to a form of their own, and both are under way when the
    // menu is called for.
    GameEntry::Event().Fire(OnReceiveExperienceEvent{100});
    Hero().OnDead();
    Seconds(1.8);
    ProcedureMain::Current()->GotoMenu();
    Seconds(0.4);
    EXPECT_THAT(Game().Forms(), ElementsAre("GameOnForm", "LoadingForm"));
    Game().WaitForMenu();
    EXPECT_THAT(Game().Forms(), ElementsAre("MenuForm"));
}

TEST_F(ChapterRunTest, TheTrainedOpeningPickHoldsTheBattleUntilItIsMade) {
    SkipTutorials();
    Boot();
    // Has to be set before StartChapter, since the pick is offered as the run opens.
    Save().SetInt("InitToLearnedSkill", 1);
    StartChapter();
    EXPECT_TRUE(BattleManager::GamePause);
    Tap("Reel1");
    Tap("ReceiveBtn");
    // The battle is given two frames after the tap to be released.
    Frames(2);
    EXPECT_FALSE(BattleManager::GamePause);
    EXPECT_EQ(ProcedureMain::Current()->Skills().LearnedSkillIdList().size(), 1u);
}

} // namespace
} // namespace Kavren
