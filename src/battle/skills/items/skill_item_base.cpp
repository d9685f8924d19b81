/*
 * Holds what the skill items share: their data, the stop while the game is paused, and helpers for
 * finding and hitting monsters. OnShow fills data, which Report and ShowImpact read, so an
 * override must call it before using them. Items move in Advance, which OnUpdate calls only while
 * the game is not paused.
 */
#include "battle/skills/items/skill_item_base.h"

#include "battle/battle_manager.h"
#include "battle/entity/entity_extension.h"
#include "monsters/monster_logic.h"
#include "platform/physics/physics.h"
#include "shell/game_entry.h"

namespace Kavren {

void SkillItemBase::OnShow(const std::shared_ptr<ShowData>& showData) {
    Entity::OnShow(showData);
    EntityType = Kavren::EntityType::SkillItem;
    data = DataAs<SkillItemData>();
}

void SkillItemBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (!BattleManager::GamePause)
        Advance(elapseSeconds, realElapseSeconds);
}

void SkillItemBase::Report(MonsterLogic& monster) const {
    GameEntry::Event().Fire(OnSkillApplyDamageEvent{data->Skillid, &monster});
}

void SkillItemBase::ShowImpact(float keepTime, Vec3 position) const {
    // The blood appears at the item itself, the hit effect at the point the caller gives.
    EntityExtension::ShowEffect(SkillItemData::BloodEffectId, keepTime, Position());
    EntityExtension::ShowEffect(data->HitEffectId, keepTime, position);
}

SkillItemBase::Obstacle SkillItemBase::RayDetection(Vec3 direction, float length) const {
    const std::optional<RaycastHit> hit = Physics::Raycast(Position(), direction, length);
    if (!hit)
        return {};
    const Node& node = hit->Target->GetNode();
    // The monster is null when the ray meets something else.
    return {node.Get<MonsterLogic>(), node.Tag() == "Wall" || node.Tag() == "Road"};
}

// Returns the first monster in the order the query lists its colliders, which need not be the
// nearest.
MonsterLogic* SkillItemBase::FirstMonsterWithin(Vec3 center, float radius) {
    for (const Collider* collider : Physics::OverlapSphere(center, radius))
        if (auto* monster = collider->GetNode().Get<MonsterLogic>())
            return monster;
    return nullptr;
}

} // namespace Kavren
