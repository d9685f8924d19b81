/*
 * Links a skill to the objects it puts into the room and to the battle's damage events. ShowItem
 * hands each object the skill's id, an object's hit comes back as an event with that id, and the
 * battle is then asked to apply the damage.
 */
#include "battle/skills/learned/world_skill.h"

#include "battle/entity/entity_extension.h"
#include "battle/hero/player_logic.h"
#include "battle/skills/skill_manager_base.h"
#include "monsters/monster_logic.h"
#include "shell/assets/asset_utility.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"
#include "shell/utility/gold_utility.h"

namespace Kavren {

void WorldSkill::Begin() {
    GameEntry::Event().Subscribe<OnSkillApplyDamageEvent>(this, [this](const OnSkillApplyDamageEvent& event) {
        // Every world skill that has begun hears these events, so each must pick out its own.
        if (event.SkillId == SkillId)
            GameEntry::Event().Fire(ApplyDamageEvent{event.Monster, SkillItemHit{SkillId}});
    });
}

void WorldSkill::ApplyDamage(MonsterLogic& monster) {
    // The product is formed in whole numbers before the division: 150 attack at 40 percent is
    // 6000, then 60.
    const std::int64_t damage = RoundHalfEven(static_cast<float>(Hero().AttackValue * CurValue) * 0.01f);
    monster.TakeDamage(damage, GoldUtility::SwitchGoldUnit(damage), SkillManagerBase::damageColor);
}

Vec3 WorldSkill::PointAround(float degrees, float radius) const {
    return m_PlayerLogic->GetNode().TransformPoint(Heading(degrees) * radius);
}

Entity& WorldSkill::ShowItem(const EntityClass& logic, Vec3 position, Vec3 target) const {
    auto data = std::make_shared<SkillItemData>(SkillId, position);
    data->Skillid = SkillId;
    data->OwnerId = m_PlayerLogic->Id();
    data->TargetPos = Flat(target);
    data->HitEffectId = m_DrSkill->HitEffectId;
    return EntityExtension::ShowEntity(
        logic, "SkillItem", AssetUtility::GetSkillAsset(m_DrSkill->ItemAssetName), std::move(data));
}

void ChargedSkill::Begin() {
    WorldSkill::Begin();
    // With 20 seconds and an attack interval of 0.5 this gives 40 shots. The count starts at 39
    // and must exceed 40, so the second shot completes the charge. The interval is read only here;
    // a later change of it does not alter the number.
    triggerTimes = SaturateToInt(RoundHalfEven(OriTriggerTimes / Hero().m_WeaponData->AttackInterval));
    ShootTimes = triggerTimes - 1;
    GameEntry::Event().Subscribe<UpdateShootTimeEvent>(this, [this](const auto&) { ++ShootTimes; });
}

} // namespace Kavren
