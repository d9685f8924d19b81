#pragma once

#include "platform/framework/entity_system.h"
#include "shell/events/battle_events.h"

#include <vector>

namespace Kavren {

class PlayerLogic;

/// The register of everything alive in a run: the hero, the wave's monsters and the coins. It finishes each
/// monster's show, counts the wave and the room, picks the hero's target, applies the touch of monsters'
/// bodies, and removes the dead at the end of the tick.
class ActorEntityFactory final : public Object {
public:
    /// The room is cleared, and its coins fly to the hero.
    static inline bool CheckPointPassed = false;

    explicit ActorEntityFactory(PlayerLogic& player);

    void OnUpdate();
    void RemoveEntities();
    void RemoveCoinEffects();

    /// A room starts with this many monsters.
    void GetCurrentCPActorCount(int count);
    void InitForNewCheckPointWave(int actorcount);
    void ClearActorsOnGotoNextCheckPoint();
    void AbsorbAllCoins();
    void ClearCoinEffects();
    /// In the run's first room the hero drops in where it is; in later ones it is put at `pos`.
    void SetUpPlayerPositionForGameStart(Vec3 pos, bool isEnterGame);

    PlayerLogic& MainPlayer;
    /// The wave's monsters in the order they became active; those that have been removed read empty.
    std::vector<Handle<MonsterLogic>> MonsterActors;

private:
    void OnShowEntitySuccess(const ShowEntitySuccessEvent& event);
    void OnCreateActorEntitySuccess(const OnCreateActorEntityEvent& event);
    void OnFocusEnemy(const OnFocusEnemyEvent& event);
    void OnActorDead(const OnMonsterDeadEvent& event);
    void OnCoinEffectHide(const OnCoinEffectHideEvent& event);

    void PrepareMonster(MonsterLogic& monster);
    MonsterLogic* OnGetEnemy();
    void CheckBodyContact();
    void CountMonsters(int change);

    int CurrCpActorCount = 0;
    int CurrentWaveActorCount = 0;
    int residueActorCount = 0;
    std::vector<Handle<MonsterLogic>> LazyDeleteActorIdList;
    std::vector<Handle<CoinEffect>> m_CoinList;
    std::vector<Handle<CoinEffect>> m_LazyDeleteCoinList;
    /// The game time of the last check for touching bodies.
    double CoolTime;
};

} // namespace Kavren
