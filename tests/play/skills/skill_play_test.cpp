/*
 * Gives the skill tests a quiet battle in which hits, shots and attacks are caused by firing the
 * game's own events. Hit, Shots and Suffer each fire and then run a frame, so that the outcome can
 * be read as soon as they return. Enter has to come first: it opens the battle and starts to
 * collect floating texts, which TakeFloated hands over and empties. LeaveAndContinue puts the run
 * into a new battle, so references to monsters taken before it must not be used afterwards.
 */
#include "play/skills/skill_play_test.h"

#include "battle/hero/player_ai.h"
#include "drive/battle.h"
#include "menu/main/menu_form.h"
#include "shell/events/level_events.h"
#include "shell/procedures/procedure_main.h"

namespace Kavren {

void SkillPlayTest::Enter() {
    EnterQuietRoom();
    OpenFire(false);
    GameEntry::Event().Subscribe<OnHpChangeEvent>(&m_Listener, [this](const OnHpChangeEvent& event) {
        if (!event.Content.empty())
            m_Floated.push_back(event);
    });
}

void SkillPlayTest::LeaveAndContinue() {
    GameEntry::Event().Fire(OnCheckPointStartEvent{});
    Frames(1);
    ProcedureMain::Current()->GotoMenu();
    // The menu offers a run only when the program has just started.
    Game().WaitForMenu();
    GameManager::SetGameDataOnEnterGame();
    Form<MenuForm>().CreatePopUpPanel();
    Tap("ContinueButton");
    WaitFor([&] { return Battle::Hero() && !IsOpen("LoadingForm"); });
    Battle::WaitForWave(Game());
    Seconds(0.6);
    // The continued battle starts without the hold that Enter put on the gun, so it is set again.
    OpenFire(false);
}

void SkillPlayTest::OpenFire(bool open) {
    Hero().m_PlayerAI->StartToAI = open;
}

SkillManagerBase& SkillPlayTest::Skills() {
    return ProcedureMain::Current()->Skills();
}

MonsterLogic& SkillPlayTest::Dummy(float x, float z, int row) {
    MonsterLogic& monster = Spawn(row, x, z);
    MonsterData& data = *monster.m_MonsterData;
    data.Hp = data.MaxHp = kDummyHp;
    data.runSpeed = data.ChaseSpeed = data.BackRatio = 0;
    data.BodyAttack = 0;
    data.AttackAreaDistance = 0;
    Seconds(0.2);
    return monster;
}

int SkillPlayTest::CountEntities(std::string_view className) {
    return static_cast<int>(
        std::ranges::count(GameEntry::Entity().All(), className, &EntityLogic::ClassName));
}

std::int64_t SkillPlayTest::Hit(MonsterLogic& monster) {
    // This copy of the pointer keeps the data readable even if the hit kills the monster and its
    // entity is gone after the frame.
    const std::shared_ptr<MonsterData> data = monster.m_MonsterData;
    const std::int64_t before = data->Hp;
    GameEntry::Event().Fire(
        ApplyDamageEvent{&monster, BulletHit{Data().m_WeaponData->BulletHitId, -kForward}});
    Frames(1);
    return before - data->Hp;
}

std::map<std::int64_t, int> SkillPlayTest::Tally(MonsterLogic& monster, int hits) {
    std::map<std::int64_t, int> tally;
    for (int i = 0; i < hits; ++i)
        ++tally[Hit(monster)];
    return tally;
}

void SkillPlayTest::Shots(int count) {
    // All the shots are reported within one frame, so no skill clock moves between them.
    for (int i = 0; i < count; ++i)
        GameEntry::Event().Fire(UpdateShootTimeEvent{});
    Frames(1);
}

void SkillPlayTest::Suffer(std::int64_t damage) {
    auto weapon = std::make_shared<WeaponData>();
    weapon->Damage = damage;
    GameEntry::Event().Fire(PlayerUnderAttackEvent{weapon});
    Frames(1);
}

std::vector<OnHpChangeEvent> SkillPlayTest::TakeFloated() {
    return std::exchange(m_Floated, {});
}

std::vector<std::string> SkillPlayTest::TakeFloatedTexts() {
    std::vector<std::string> texts;
    for (const OnHpChangeEvent& event : TakeFloated())
        texts.push_back(event.Content);
    return texts;
}

} // namespace Kavren
