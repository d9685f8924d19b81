/*
 * Plays the hero in a quiet room and checks movement, shooting, damage, death, levels, the camera
 * and saved runs. Tests set fields of the live player or gun data, act through input or fired
 * events, run some time, and then read the data, the entities or the log. Fired events are queued,
 * so a frame has to run before their effect can be seen. A fresh hero has 400 HP.
 */
#include "battle/battle_manager.h"
#include "battle/hero/player_ai.h"
#include "battle/hero/player_logic.h"
#include "battle/weapon/bullet_logic.h"
#include "battle/weapon/weapon.h"
#include "levels/game/game_base.h"
#include "monsters/monster_logic.h"
#include "platform/scene/scene.h"
#include "play/fixture/play_test.h"
#include "shell/profile/saved_run.h"

namespace Kavren {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kChaserRow = 2;

class HeroTest : public PlayTest {
protected:
    void SetUp() override { EnterQuietRoom(); }

    PlayerData& Data() { return *Hero().m_PlayerData; }
    /// Queues a monster's strike, without running a frame.
    static void Strike(std::int64_t damage) {
        // The strike carries its damage in a weapon of its own, so no attacker has to exist.
        auto weapon = std::make_shared<WeaponData>();
        weapon->Damage = damage;
        GameEntry::Event().Fire(PlayerUnderAttackEvent{weapon});
    }
    void Hit(std::int64_t damage) {
        Strike(damage);
        Frames(1);
    }
    // Collects them in the order of the entity list, on which the tests that index the result
    // rely.
    static std::vector<Entity*> Bullets() {
        std::vector<Entity*> bullets;
        for (EntityLogic* entity : GameEntry::Entity().All())
            if (auto* bullet = dynamic_cast<BulletLogic*>(entity))
                bullets.push_back(bullet);
        return bullets;
    }
    std::ptrdiff_t CountEvents(const std::string& name) {
        const std::vector<std::string> events = Logged(LogKind::Event);
        return std::count(events.begin(), events.end(), name);
    }
};

TEST_F(HeroTest, WalksFourUnitsASecondAndSlidesAlongWalls) {
    Walk({0, 1}, 1);
    EXPECT_NEAR(Hero().Position().z, 4, 0.17f);
    Walk({1, 1}, 2.5);
    EXPECT_NEAR(Hero().Position().x, 3.65f, 0.05f);
    // In 2.5 seconds the hero covers 10 units, of which the diagonal gives 7.07 to z. The wall
    // stops x at 3.65 and leaves z untouched.
    EXPECT_NEAR(Hero().Position().z, 4 + 10 * std::sqrt(0.5f), 0.35f);

    Data().bFrozen = true;
    const Vec3 held = Hero().Position();
    Walk({-1, 0}, 0.5);
    EXPECT_EQ(Hero().Position(), held);
    // Freezing stops the walk but not the turn.
    EXPECT_LT(Hero().GetNode().Forward().x, -0.99f);
}

TEST_F(HeroTest, FiresAtTheNearestMonsterOnlyWhileStandingStill) {
    Data().bInvincible = true;
    // The held press steers the hero, and no shot may be counted until it is released.
    Game().Press({270, 700});
    const Handle<MonsterLogic> far = &Spawn(kChaserRow, 3, 14);
    const Handle<MonsterLogic> near = &Spawn(kChaserRow, -2, 4);
    Seconds(0.5);
    EXPECT_EQ(CountEvents("UpdateShootTimeEvent"), 0);

    Game().Release();
    // Both monsters come from the same row, so this one value serves as the starting HP of both.
    const std::int64_t hp = near->m_MonsterData->Hp;
    WaitFor([&] { return near->m_MonsterData->Hp < hp; });
    EXPECT_EQ(near->m_MonsterData->Hp, hp - 100);
    EXPECT_EQ(far->m_MonsterData->Hp, hp);
    EXPECT_TRUE(near->m_Halo->ActiveSelf());
    EXPECT_FALSE(far->m_Halo->ActiveSelf());
}

TEST_F(HeroTest, AVolleyHasEachPatternAndThePauseHoldsIt) {
    WeaponData& gun = *Hero().m_Weapon->_weaponData;
    gun.FrontBulletCount = 3;
    gun.BevelBulletCount = 2;
    gun.BackBulletCount = gun.HorizontalBulletCount = 1;
    gun.ContinuousEjectable = true;
    // Paused before the attack, so that the bullets stay where they appear.
    BattleManager::GamePause = true;
    Hero().m_Weapon->Attack();

    std::vector<int> headings;
    for (const Entity* bullet : Bullets()) {
        const Vec3 forward = bullet->GetNode().Forward();
        // A heading is measured from +z towards +x. Adding 360 before the remainder turns -40 into
        // 320.
        headings.push_back(
            static_cast<int>(RoundHalfEven(std::atan2(forward.x, forward.z) / kDegreesToRadians + 360)) %
            360);
    }
    // Bevel and horizontal counts apply to each side, so the volley has 3 + 2 * 2 + 1 + 2 * 1 = 10
    // bullets.
    EXPECT_THAT(headings, testing::ElementsAre(0, 0, 0, 40, 50, 320, 310, 180, 90, 270));

    const Vec3 start = Bullets()[0]->Position();
    Seconds(3);
    // The second volley leaves in spite of the pause, which makes 20 bullets, yet both count as
    // one shot.
    EXPECT_EQ(Bullets().size(), 20u);
    EXPECT_EQ(CountEvents("UpdateShootTimeEvent"), 1);
    EXPECT_EQ(Bullets()[0]->Position(), start);
    BattleManager::GamePause = false;
    Seconds(2.1);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(HeroTest, ABulletBouncesAsOftenAsItsGunAllows) {
    Hero().m_Weapon->_weaponData->maxReboundCount = 2;
    Hero().GetNode().LookAlong(kRight);
    Hero().m_Weapon->Attack();
    Seconds(0.35);
    EXPECT_LT(Bullets().at(0)->GetNode().Forward().x, -0.99f);
    Seconds(1.2);
    // Being far to the right again means that it has turned at the left wall too. The hero itself
    // gets no further than 3.65.
    EXPECT_GT(Bullets().at(0)->Position().x, 5);
}

TEST_F(HeroTest, AMonsterKilledTwiceOverDropsItsCoinsOnce) {
    MonsterLogic& monster = Spawn(kChaserRow, 3, 14);
    monster.Kill();
    monster.Kill();
    Frames(2);
    const std::vector<EntityLogic*> all = GameEntry::Entity().All();
    // One death drops three coins, so a second drop would show as six.
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](auto* each) { return each->ClassName() == "CoinEffect"; }),
        3);
    EXPECT_EQ(CountEvents("OnAllActorsDeadInWaveEvent"), 1);
}

TEST_F(HeroTest, TheShieldTakesDamageFirstAndASureDodgeTakesNone) {
    Data().bShield = true;
    Data().ShieldHpValue = 30;
    Hit(20);
    EXPECT_EQ(Data().HpValue, 400);
    // The first hit left 10 in the shield. Of these 50 it takes 10, and the other 40 bring the HP
    // to 360.
    Hit(50);
    EXPECT_EQ(Data().ShieldHpValue, 0);
    EXPECT_EQ(Data().HpValue, 360);

    Data().DodgeRate = 102;
    Hit(1000);
    EXPECT_EQ(Data().HpValue, 360);
    EXPECT_THAT(Texts(), Contains("Miss"));
}

TEST_F(HeroTest, ResistanceSoftensEveryBlowThatGetsPastTheDodgeBeforeTheShieldTakesIt) {
    Data().DamageResistance = 420;
    Data().DodgeRate = 102;
    Hit(1000);
    EXPECT_EQ(Data().HpValue, 400);
    EXPECT_THAT(Texts(), Contains("Miss"));

    Data().DodgeRate = 0;
    Data().bShield = true;
    Data().ShieldHpValue = 30;
    // The resistance of 420 halves the blow to 50. The shield takes 30 of it and the HP the other
    // 20. Had the shield come first, 30 would be gone before the halving and the hero would lose
    // 35.
    Hit(100);
    EXPECT_THAT(Texts(), Contains("-50"));
    EXPECT_EQ(Data().ShieldHpValue, 0);
    EXPECT_EQ(Data().HpValue, 380);

    MonsterLogic& monster = Spawn(kChaserRow, 3, 14);
    monster.m_MonsterData->BodyAttack = 60;
    GameBase::m_TrapAttackExtra = 1;
    // Touching a monster goes straight to the hero, without an event or a frame, and the 60 is
    // halved as well.
    Hero().GetHurt(monster);
    EXPECT_EQ(Data().HpValue, 350);
}

TEST_F(HeroTest, RevivalsAreSpentOneForEachDeathAndThenTheRunOffersAVideo) {
    Data().bEssential = true;
    Data().RebornCount = 1;
    // Two lethal strikes land in the same frame and may cost one revival only. The essential one
    // goes first and restores half the HP, so the counted one is still there.
    Strike(1000);
    Hit(1000);
    EXPECT_EQ(Data().HpValue, 200);
    EXPECT_EQ(Data().RebornCount, 1);

    Hit(1000);
    EXPECT_EQ(Data().HpValue, 200) << "a revived hero is invincible for a while";
    // Outlasts the invincibility that follows a revival.
    Seconds(2.6);
    Hit(1000);
    EXPECT_EQ(Data().HpValue, 400);
    EXPECT_EQ(Data().RebornCount, 0);

    Seconds(2.6);
    Hit(1000);
    EXPECT_EQ(Hero().m_PlayerAI->CurrentPlayerState(), PlayerAI::PlayerState::DEAD);
    EXPECT_THAT(Logged(LogKind::Analytics), Contains("Big Stage :1deadStage 1 Level  1"));
    Tap("RebornButton");
    // The run is not marked as started while the hero is dead, and becomes so again once the video
    // has paid.
    EXPECT_FALSE(Save().GetBool("GameStarted"));
    WatchAd();
    EXPECT_EQ(Data().HpValue, 400);
    EXPECT_TRUE(Save().GetBool("GameStarted"));

    Seconds(2.6);
    Hit(1000);
    WaitForForm("SettlementForm");
    // The video is offered once in a run, so this death leads straight to the results.
    EXPECT_FALSE(IsOpen("RebornForm"));
}

TEST_F(HeroTest, AHeroThatDiesWhileSteeredFiresAgainAfterItsRevival) {
    Game().Press({270, 700});
    Spawn(kChaserRow, 3, 14);
    Hit(1000);
    // The release arrives while the hero is dead, and must still count after the revival.
    Game().Release();
    Tap("RebornButton");
    WatchAd();
    Seconds(0.5);
    EXPECT_GT(CountEvents("UpdateShootTimeEvent"), 0);
}

TEST_F(HeroTest, OneGainGivesOneLevelAndWhatIsOverIsLost) {
    GameEntry::Event().Fire(OnReceiveExperienceEvent{60});
    GameEntry::Event().Fire(OnReceiveExperienceEvent{250});
    WaitForForm("SkillForm");
    EXPECT_EQ(Data().Level, 2);
    // What exceeds the need of the level is dropped, not carried over.
    EXPECT_EQ(Data().Exp, 0);
}

TEST_F(HeroTest, QuizOffersChangeItsNumbersAndATrialGunKeepsItsUpgrades) {
    Hero().m_Weapon->_weaponData->FrontBulletCount = 2;
    for (const QuizAnswer answer : {QuizAnswer::Attack20, QuizAnswer::Attack40, QuizAnswer::LoseHp})
        GameEntry::Event().Fire(OpenQuestionEvent{answer});
    GameEntry::Event().Fire(OpenQuestionEvent{QuizAnswer::TryWeapon, 3004, 10002});
    Frames(1);
    // The gains add up on the base of 100: 100 + 20 + 40. Compounded they would give 168.
    EXPECT_EQ(Data().AttackValue, 160);
    EXPECT_EQ(Data().HpValue, 320);
    EXPECT_GT(Data().TempTryGunAtkValue, 0);

    Data().bInvincible = true;
    const auto passDoor = [this] {
        // Without this the event of the previous door would end the wait at once.
        ClearLog();
        PlayUntil([this] { return CountEvents("OnGotoNextCheckPointEvent") > 0; });
    };
    passDoor();
    passDoor();
    EXPECT_EQ(Data().m_WeaponData->WeaponID, 10002);
    const int bullets = Data().m_WeaponData->FrontBulletCount;
    // A lower bound, so that bullets gained on the way do not fail the test.
    EXPECT_GE(bullets, 2);
    passDoor();
    EXPECT_EQ(Data().m_WeaponData->WeaponID, 10000);
    EXPECT_GE(Data().m_WeaponData->FrontBulletCount, bullets);
    EXPECT_EQ(Data().TempTryGunAtkValue, 0);
}

TEST_F(HeroTest, TheCameraFollowsWithinItsBoundsAndWaitsWhileItIsRaised) {
    const auto cameraAfter = [&](Vec3 hero, double seconds) {
        Hero().Teleport(hero);
        Seconds(seconds);
        return Scene::Require("GameCamera").Position();
    };
    // Hero positions of 2 and -2 give a camera x of 0.75 and -0.75, so the bounds decide here.
    EXPECT_LT(distance(cameraAfter({2, 0, 4}, 0.1), Vec3(0.75f, 12, -1)), 1e-3f);
    GameEntry::Event().Fire(OnExplandCameraEvent{true});
    Frames(1);
    // While raised by 2 the camera keeps its x and z, although the hero has moved.
    EXPECT_LT(distance(cameraAfter({-2, 0, 11}, 1), Vec3(0.75f, 14, -1)), 1e-3f);
    GameEntry::Event().Fire(OnExplandCameraEvent{false});
    EXPECT_LT(distance(cameraAfter({-2, 0, 11}, 1), Vec3(-0.75f, 12, 3.8f)), 1e-3f);
}

TEST_F(HeroTest, ASavedHeroThatCouldNotPlayOnIsNotContinued) {
    const auto continues = [&](void (*damage)(PlayerData&)) {
        TempGameData run;
        run.GameChapter = 1;
        run.TempPlayerData = std::make_shared<PlayerData>(Data());
        // The gun gets its own copy, so a case that spoils it leaves the live hero and the next
        // cases alone.
        run.TempPlayerData->m_WeaponData = std::make_shared<WeaponData>(*Data().m_WeaponData);
        damage(*run.TempPlayerData);
        return CanBeContinued(run, GameMode::Survival);
    };
    // The undamaged copy shows that a refusal below comes from the damage.
    EXPECT_TRUE(continues([](PlayerData&) {}));
    EXPECT_FALSE(continues([](PlayerData& hero) { hero.HpValue = 0; }));
    EXPECT_FALSE(continues([](PlayerData& hero) { hero.SkinID = 4; }));
    EXPECT_FALSE(continues([](PlayerData& hero) { hero.WeaponId = kChaserRow; }));
    EXPECT_FALSE(continues([](PlayerData& hero) { hero.m_WeaponData->WeaponID = kChaserRow; }));
    EXPECT_FALSE(continues([](PlayerData& hero) { hero.m_WeaponData->BevelBulletCount = 4; }));
}

TEST_F(HeroTest, TouchingTheExitTwicePassesOneDoor) {
    for (int touch = 0; touch < 2; ++touch) {
        // Stepping back to z 14 makes the next move to 16 a fresh touch of the exit.
        Hero().Teleport({0, 0, 14});
        Frames(3);
        Hero().Teleport({0, 0, 16});
        Frames(3);
    }
    Seconds(2);
    EXPECT_EQ(CountEvents("OnGotoNextCheckPointEvent"), 1);
    EXPECT_EQ(GameBase::Level, 1);
    EXPECT_THAT(Logged(LogKind::Event), Not(Contains("OnAllActorsDeadInWaveEvent")));
}

} // namespace
} // namespace Kavren
