#pragma once

#include "battle/entity/actor_entity.h"
#include "monsters/monster_data.h"
#include "shell/events/battle_events.h"

namespace Kavren {

class AIBase;
class Animator;
class Collider;
class ModelRenderer;
class MonsterWeaponBase;

/// A monster. Each show builds the behaviour and the weapon of its type; it then waits unseen until the actor
/// registry activates it. It is pushed back by bullets, announces its death, and offers its behaviour the
/// tests for a strike.
class MonsterLogic final : public ActorEntity {
public:
    MonsterLogic();
    ~MonsterLogic() override;

    void OnInit() override;
    void OnShow(const std::shared_ptr<ShowData>& data) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide() override;

    bool IsDead() const override { return m_MonsterData->Hp <= 0; }
    /// May be announced more than once; the registry removes the monster once.
    void OnDead() override;
    /// Takes the HP, floats `text` over the monster, and dies if that was all.
    void TakeDamage(std::int64_t damage, std::string text, Rgba color);
    /// Dies whatever its HP.
    void Kill();

    /// Scales its HP and its weapon's damage as it was spawned with.
    void ApplyMultipliers();
    void SpawnFromAir();

    /// Nearer than its attack distance, and within 30 degrees of where it faces.
    bool CheckInAttackArea(const Node& target) const;
    bool IsInPosition(const Node& target, float dis) const;
    /// Inside a strip two units wide in front of it.
    bool RectAttackJudge(const Node& attacked, float forwardDistance) const;
    static Vec3 GetRamdonPosition();

    std::shared_ptr<MonsterData> m_MonsterData;
    std::unique_ptr<AIBase> m_AI;
    std::unique_ptr<MonsterWeaponBase> m_Weapon;
    /// The marker under the hero's target.
    Node* m_Halo = nullptr;
    /// Where its bullets start.
    Node* bombPoint = nullptr;
    Collider* m_Collider = nullptr;
    Animator* m_animator = nullptr;
    ModelRenderer* m_Body = nullptr;
    /// Real seconds since it last flashed.
    float CoolTime = 0;

private:
    void OnHitBack(const OnEnemyHitBackEvent& event);

    Vec3 oriScale{1};
    Vec3 m_PointAtRest{0};
    bool IsRecoverHp = false;
};

namespace EntityExtension {
/// Shows the monster of a row of the Monster table.
MonsterLogic& ShowMonster(int monsterId, Vec3 position, MonsterSpawn spawn);
} // namespace EntityExtension

} // namespace Kavren
