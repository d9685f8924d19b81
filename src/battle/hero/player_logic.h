#pragma once

#include "battle/entity/actor_entity.h"
#include "battle/hero/player_data.h"
#include "battle/skills/player_skill_controller.h"
#include "shell/events/battle_events.h"

#include <functional>

namespace Kavren {

class PlayerAI;
class PlayerAnimator;
class PlayerInputController;
class PlayerMove;
class Weapon;

/// What a learned or worn skill adds to each bullet hit.
using SkillAction = std::function<void(PlayerLogic&, MonsterLogic&)>;

/// The hero. It owns its gun, states and skills, gains levels, takes the quiz's offers and passes doors;
/// being hurt, dying and reviving are in player_damage.cpp.
class PlayerLogic final : public ActorEntity {
public:
    PlayerLogic();
    ~PlayerLogic() override;

    void OnShow(const std::shared_ptr<ShowData>& data) override;
    void OnHide() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsDead() const override { return m_PlayerData->HpValue <= 0; }
    void OnDead() override;
    /// The touch of a monster's body.
    void GetHurt(const MonsterLogic& monster);
    /// Refills the shield, if one has been learned.
    void GetShield();
    /// Brings the HP bar up to date and floats `text` over the hero.
    void AnnounceHp(std::string text, HpChange change, Rgba color);
    /// The green sparkle and its sound.
    void ShowHealEffect();
    /// Puts the hero there without regard to walls in between.
    void Teleport(Vec3 position);

    std::shared_ptr<PlayerData> m_PlayerData;
    std::unique_ptr<Weapon> m_Weapon;
    std::unique_ptr<PlayerAI> m_PlayerAI;
    PlayerSkillController m_PlayerSkillController;
    PlayerMove* m_PlayerMove = nullptr;
    PlayerAnimator* m_playerAnimator = nullptr;
    PlayerInputController* m_PlayerInputController = nullptr;

    /// The base damage, then the learned skills' handlers in the order learned.
    std::vector<SkillAction> SkillActionList;
    std::vector<SkillAction> EquipmentSkillActionList;
    Handle<Node> m_FocusTarget;
    /// There is nothing to shoot at.
    bool StopShooting = true;

private:
    void ChangeWeapon(int weaponid);
    void EquipEquipmentSkills();
    void OnSkillSelectedSuccess(const OnEquipSkillEvent& event);
    void ReceiveExperience(const OnReceiveExperienceEvent& event);
    void QuestionSelect(const OpenQuestionEvent& event);
    void PassDoor();
    void OnGotoNextCheckPoint();

    void OnPlayerUnderAttack(const PlayerUnderAttackEvent& event);
    void OnPlayerReliveSuccess(const PlayerReliveEvent& event);
    void OnKillActorRecoverHp(const OnKillActorRecoverHpEvent& event);
    /// Adds a charged blow to the bullet hits, or takes away one that has landed.
    void OnTriggerForCritAttack(const OnTriggerForCritAttackEvent& event);
    void TakeContactDamage(float baseDamage, Rgba color);
    void TakeDamage(std::int64_t blow, Rgba color);
    bool CanBeHurt() const;

    bool m_PassingDoor = false;
};

} // namespace Kavren
