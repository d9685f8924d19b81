/*
 * Carries each monster from its show to its removal, and keeps the hero's target and the coins in
 * step. A shown monster is prepared, waits for a delayed event, and only then joins
 * `MonsterActors` and starts its AI. Deaths and collected coins are merely queued by their event
 * handlers; `RemoveEntities` and `RemoveCoinEffects` empty the queues later in the tick. Two
 * counters run side by side, one for the wave and one for the room. `InitForNewCheckPointWave`
 * must set the wave's size before its monsters register, because the hero is woken by comparing
 * the two.
 */
#include "battle/actor_entity_factory.h"

#include "battle/camera/shake_camera.h"
#include "battle/entity/coin_effect.h"
#include "battle/entity/entity_extension.h"
#include "battle/hero/player_ai.h"
#include "battle/hero/player_input_controller.h"
#include "battle/hero/player_logic.h"
#include "battle/hud/hp_bar_component.h"
#include "levels/chapter/good_manager.h"
#include "monsters/ai/ai_base.h"
#include "monsters/monster_logic.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"
#include "shell/assets/sound_extension.h"
#include "shell/game_entry.h"

#include <algorithm>
#include <utility>

namespace Kavren {

namespace {

constexpr int kSpawnEffect = 20031;
constexpr int kMonsterDeathSound = 10051;
constexpr float kActivationDelay = 0.6f;
constexpr int kCoinsPerMonster = 3;

// Keeps the removal queues free of duplicates; a monster queued twice would lower the counters
// twice.
template <class T>
bool Contains(const std::vector<Handle<T>>& list, const Handle<T>& handle) {
    return std::find(list.begin(), list.end(), handle) != list.end();
}

} // namespace

ActorEntityFactory::ActorEntityFactory(PlayerLogic& player) : MainPlayer(player), CoolTime(Time::Now()) {
    EventBus& events = GameEntry::Event();
    events.Subscribe(this, &ActorEntityFactory::OnShowEntitySuccess);
    events.Subscribe(this, &ActorEntityFactory::OnFocusEnemy);
    events.Subscribe(this, &ActorEntityFactory::OnCreateActorEntitySuccess);
    events.Subscribe(this, &ActorEntityFactory::OnActorDead);
    events.Subscribe(this, &ActorEntityFactory::OnCoinEffectHide);
    // The flag is static and outlives the factory, so a value left from an earlier run would send
    // new coins flying at once.
    CheckPointPassed = false;
}

void ActorEntityFactory::OnUpdate() {
    // Handles of removed monsters stay in the list until it is cleared and read empty, hence the
    // test.
    for (const Handle<MonsterLogic>& monster : MonsterActors)
        if (monster)
            monster->m_AI->Update();
    MainPlayer.m_PlayerAI->Update();
    MainPlayer.m_PlayerSkillController.UpdateSkills(Time::kFixedStep);
    CheckBodyContact();
}

void ActorEntityFactory::CheckBodyContact() {
    // The clock restarts even when nothing is touched. After a check at 10.0, a contact that
    // begins at 10.1 hurts at the first tick from 11.0 on.
    if (Time::Now() - CoolTime < 1)
        return;
    CoolTime = Time::Now();
    for (const Collider* collider : Physics::OverlapSphere(MainPlayer.Position(), 1)) {
        if (const auto* monster = collider->GetNode().Get<MonsterLogic>()) {
            MainPlayer.GetHurt(*monster);
            // One monster per check: a crowd around the hero hurts it no more often than a single
            // body.
            return;
        }
    }
}

void ActorEntityFactory::RemoveEntities() {
    // The queue is taken over whole and left empty, so a death queued during the loop waits for
    // the next call and cannot disturb the iteration.
    for (const Handle<MonsterLogic>& monster : std::exchange(LazyDeleteActorIdList, {})) {
        // Counted before the handle is tested, so that a monster whose object is already gone
        // still leaves both counters.
        CountMonsters(-1);
        if (monster) {
            GameEntry::HPBar().HideHPBar(monster->Id());
            monster->Hide();
        }
        // Two deaths in one tick take a wave counter of 2 to 1, which asks for a new target, and
        // then to 0, which ends the wave.
        if (residueActorCount != 0) {
            GameEntry::Event().Fire(OnFocusEnemyEvent{});
            continue;
        }
        MainPlayer.StopShooting = true;
        MainPlayer.m_PlayerInputController->ReturnIdle();
        // Fired last, so that whatever a listener sets up for the next wave is not overwritten
        // here.
        GameEntry::Event().Fire(OnAllActorsDeadInWaveEvent{});
    }
}

void ActorEntityFactory::RemoveCoinEffects() {
    for (const Handle<CoinEffect>& coin : std::exchange(m_LazyDeleteCoinList, {}))
        if (coin)
            coin->Hide();
}

// Stores the number and publishes it, despite its name. `CountMonsters` goes through it too, so
// listeners hear of those changes as well.
void ActorEntityFactory::GetCurrentCPActorCount(int count) {
    CurrCpActorCount = count;
    GameEntry::Event().Fire(OnUpdateMonsterNumberEvent{count});
}

// Moves both counters by the same step. With 3 left in the wave and 8 in the room, one removal
// leaves 2 and 7.
void ActorEntityFactory::CountMonsters(int change) {
    residueActorCount += change;
    GetCurrentCPActorCount(CurrCpActorCount + change);
}

// Leaves the room's count alone, since that runs on from wave to wave.
void ActorEntityFactory::InitForNewCheckPointWave(int actorcount) {
    MonsterActors.clear();
    // The first stays fixed as the number of registrations to wait for; the second falls with each
    // removal.
    CurrentWaveActorCount = residueActorCount = actorcount;
    MainPlayer.m_FocusTarget = nullptr;
    CheckPointPassed = false;
}

void ActorEntityFactory::ClearActorsOnGotoNextCheckPoint() {
    MonsterActors.clear();
    CurrentWaveActorCount = 0;
    // Also makes `OnFocusEnemy` return at once, so no new target is chosen until a registration
    // clears it.
    MainPlayer.StopShooting = true;
    MainPlayer.m_FocusTarget = nullptr;
}

// Touches no coin itself: each one reads the flag in its own update. The flag stays set until the
// next wave, so coins that drop late fly too.
void ActorEntityFactory::AbsorbAllCoins() {
    ShakeCamera::shakeCamera();
    CheckPointPassed = true;
}

void ActorEntityFactory::ClearCoinEffects() {
    for (const Handle<CoinEffect>& coin : m_CoinList)
        GameEntry::Event().Fire(OnCoinEffectHideEvent{coin});
}

// A true `isEnterGame` selects the teleport, and false the spawn state that leaves `pos` unused.
void ActorEntityFactory::SetUpPlayerPositionForGameStart(Vec3 pos, bool isEnterGame) {
    if (isEnterGame) {
        MainPlayer.Teleport(pos);
        MainPlayer.m_PlayerSkillController.ResetSkillTrailRenderer();
    } else {
        MainPlayer.m_PlayerAI->TranslateState(PlayerAI::PlayerState::SPAWN);
    }
}

// Hears of other entities too; whatever is neither a coin nor a monster is ignored.
void ActorEntityFactory::OnShowEntitySuccess(const ShowEntitySuccessEvent& event) {
    if (auto* coin = dynamic_cast<CoinEffect*>(event.Logic.Get())) {
        coin->Init(MainPlayer.GetNode());
        m_CoinList.emplace_back(coin);
    } else if (auto* monster = dynamic_cast<MonsterLogic*>(event.Logic.Get())) {
        PrepareMonster(*monster);
    }
}

void ActorEntityFactory::PrepareMonster(MonsterLogic& monster) {
    // A summon is counted as soon as it is shown, not when it registers, so the wave cannot end
    // while the summon is still waiting to become active.
    if (monster.m_MonsterData->Spawn.Summoned)
        CountMonsters(+1);
    monster.ApplyMultipliers();
    Tween::Delay(monster, kActivationDelay,
                 [&monster] { GameEntry::Event().Fire(OnCreateActorEntityEvent{&monster}); });
    EntityExtension::ShowEffect(kSpawnEffect, 3, monster.Position());
}

void ActorEntityFactory::OnCreateActorEntitySuccess(const OnCreateActorEntityEvent& event) {
    MonsterLogic* monster = event.Monster.Get();
    // The monster may have gone during the delay; it is then not registered.
    if (!monster)
        return;
    MonsterActors.emplace_back(monster);
    monster->GetNode().SetActive(true);
    GameEntry::HPBar().GetHPBar(monster->Id())->GetNode().SetActive(true);
    monster->m_AI->OnStart(MainPlayer, *monster);
    monster->SpawnFromAir();

    // Summons that land after their summoner's death find the hero without a target, and must wake it too.
    const int registered = static_cast<int>(MonsterActors.size());
    // The list keeps its dead, so its size counts registrations, not survivors. In a wave of 4 the
    // fourth registration wakes the hero, and a fifth does so only if the hero has stopped
    // shooting.
    if (registered == CurrentWaveActorCount ||
        (registered > CurrentWaveActorCount && MainPlayer.StopShooting)) {
        // Must be cleared before the event, because `OnFocusEnemy` does nothing while it is set.
        MainPlayer.StopShooting = false;
        GameEntry::Event().Fire(OnFocusEnemyEvent{});
        MainPlayer.m_PlayerInputController->ReturnAtk();
    }
}

void ActorEntityFactory::OnFocusEnemy(const OnFocusEnemyEvent&) {
    if (MainPlayer.StopShooting)
        return;
    MonsterLogic* enemy = OnGetEnemy();
    // With nobody to aim at, this also closes the gate above: later focus events do nothing until
    // `StopShooting` is cleared again.
    MainPlayer.StopShooting = enemy == nullptr;
    MainPlayer.m_FocusTarget = enemy ? &enemy->GetNode() : nullptr;
}

// Returns the nearest living monster, or null if there is none within the starting limit. On equal
// distances the one that registered first wins.
MonsterLogic* ActorEntityFactory::OnGetEnemy() {
    MonsterLogic* nearest = nullptr;
    float least = 100000;
    for (const Handle<MonsterLogic>& monster : MonsterActors) {
        if (!monster || monster->IsDead())
            continue;
        const float away = distance(MainPlayer.Position(), monster->Position());
        if (away < least) {
            least = away;
            nearest = monster.Get();
        }
    }
    // A separate pass, because the nearest is known only after the whole list was compared. It
    // also runs without a target, and then puts out every halo.
    for (const Handle<MonsterLogic>& monster : MonsterActors)
        if (monster)
            monster->m_Halo->SetActive(monster == nearest);
    return nearest;
}

void ActorEntityFactory::OnActorDead(const OnMonsterDeadEvent& event) {
    // Only the first report of a death pays sound and coins; repeats before the queue is emptied
    // are dropped.
    if (!event.Monster || Contains(LazyDeleteActorIdList, event.Monster))
        return;
    SoundExtension::PlaySound(kMonsterDeathSound);
    for (int i = 0; i < kCoinsPerMonster; ++i)
        GoodManager::CreateCoinEffect(event.Monster->Position());
    LazyDeleteActorIdList.push_back(event.Monster);
}

void ActorEntityFactory::OnCoinEffectHide(const OnCoinEffectHideEvent& event) {
    // A coin within reach fires its event again on each update until it is hidden, and that can
    // take long, as removal waits while the battle is paused.
    if (!Contains(m_LazyDeleteCoinList, event.Coin))
        m_LazyDeleteCoinList.push_back(event.Coin);
    std::erase(m_CoinList, event.Coin);
}

} // namespace Kavren
