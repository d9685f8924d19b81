#pragma once

#include "battle/actor_entity_factory.h"

namespace Kavren {

/// The root of one run's battle. It ticks the actors, and turns each hit on a monster into knock-back, flash,
/// flinch and damage. The hero must outlive it.
class BattleManager final : public Object {
public:
    /// Stops the tick, all bullets and the skills' objects; buffs, effects, tweens and the joystick go on.
    static inline bool GamePause = false;

    explicit BattleManager(PlayerLogic& player);

    /// The battle tick: monsters, the hero, its skills, touching bodies.
    void OnUpdate();
    /// Removes the dead monsters and the collected coins.
    void OnLatedUpdate();

    ActorEntityFactory m_ActorEntityFactory;

private:
    void ApplyDamage(const ApplyDamageEvent& event);
    void ApplyHit(MonsterLogic* monster, const BulletHit& hit);
    void ApplyHit(MonsterLogic* monster, const SkillItemHit& hit);
    static void HitEffectSetting(MonsterLogic& monster);

    PlayerLogic& m_MyPlayer;
};

} // namespace Kavren
