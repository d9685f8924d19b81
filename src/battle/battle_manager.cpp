/*
 * Drives one battle and resolves the hits on monsters. Removal has its own late update, so a
 * killed monster can still be read during the rest of the tick. An `ApplyDamageEvent` carries one
 * of two kinds of hit, and `std::visit` picks the matching `ApplyHit`: a bullet runs the hero's
 * lists of skill actions, a skill item hands over to the skill it came from. Both share the
 * monster's `CoolTime`, which limits the flashing. `GamePause` stops both updates, but not the
 * handling of hits.
 */
#include "battle/battle_manager.h"

#include "battle/entity/entity_extension.h"
#include "battle/hero/player_logic.h"
#include "battle/skills/passive_skill_manager.h"
#include "levels/game/game_base.h"
#include "monsters/ai/ai_base.h"
#include "monsters/monster_logic.h"
#include "platform/physics/collider.h"
#include "platform/scene/model_renderer.h"
#include "platform/tween/tween.h"
#include "shell/assets/sound_extension.h"
#include "shell/game_entry.h"

namespace Kavren {

namespace {

constexpr int kHitSound = 10010;
constexpr int kAirStrikeSkill = 22;
// However many hits land, a monster flashes no more often than this.
constexpr float kBulletFlashPeriod = 0.35f;
// Compared with the same `CoolTime` as the bullets' period: at 0.4 a bullet may flash the monster
// again, but a skill item may not yet.
constexpr float kSkillFlashPeriod = 0.5f;
constexpr float kFlashSeconds = 0.15f;
constexpr Rgba kFlash{1, 0.22f, 0.2f, 0.845f};

/// A killed monster stays valid until the end of the tick, so the later handlers of the same hit still run.
bool IsValid(const MonsterLogic* monster) {
    return monster && monster->GetNode().ActiveInHierarchy();
}

} // namespace

BattleManager::BattleManager(PlayerLogic& player) : m_ActorEntityFactory(player), m_MyPlayer(player) {
    // The flag is static, so each run sets it afresh; a run that begins with the skill form open
    // begins paused.
    GamePause = GameBase::SkillFormShowing;
    GameEntry::Event().Subscribe(this, &BattleManager::ApplyDamage);
}

void BattleManager::OnUpdate() {
    if (!GamePause)
        m_ActorEntityFactory.OnUpdate();
}

void BattleManager::OnLatedUpdate() {
    // Queued removals are kept through a pause and carried out at the first late update after it.
    if (GamePause)
        return;
    m_ActorEntityFactory.RemoveEntities();
    m_ActorEntityFactory.RemoveCoinEffects();
}

void BattleManager::ApplyDamage(const ApplyDamageEvent& event) {
    std::visit([&](const auto& hit) { ApplyHit(event.Monster.Get(), hit); }, event.By);
}

void BattleManager::ApplyHit(MonsterLogic* monster, const BulletHit& hit) {
    if (!IsValid(monster))
        return;
    GameEntry::Event().Fire(
        OnEnemyHitBackEvent{monster->Id(), hit.Backward, m_MyPlayer.m_PlayerData->BulletDamageFix});
    // Sound, flash and hit effect share this limit. The knock-back above and the flinch and skill
    // actions below come with every valid hit.
    if (monster->CoolTime >= kBulletFlashPeriod) {
        SoundExtension::PlaySound(kHitSound);
        HitEffectSetting(*monster);
        EntityExtension::ShowEffect(hit.BulletHitId, 1, monster->m_Collider->WorldBounds().Center());
    }
    monster->m_AI->Hit();

    for (const SkillAction& action : m_MyPlayer.SkillActionList)
        action(m_MyPlayer, *monster);
    if (m_MyPlayer.m_PlayerData->bSuck)
        PassiveSkillManager::Suck(m_MyPlayer);
    for (const SkillAction& action : m_MyPlayer.EquipmentSkillActionList)
        action(m_MyPlayer, *monster);
}

void BattleManager::ApplyHit(MonsterLogic* monster, const SkillItemHit& hit) {
    SkillBase* skill = m_MyPlayer.m_PlayerSkillController.GetSkill(hit.SkillId);
    if (!skill)
        return;
    // This skill strikes the whole list and ignores the monster named by the event, so the branch
    // has to come before that monster is tested.
    if (hit.SkillId == kAirStrikeSkill) {
        // A monster that is still dropping in has its collider off.
        for (const Handle<MonsterLogic>& each : m_ActorEntityFactory.MonsterActors)
            if (IsValid(each.Get()) && each->m_Collider->Enabled())
                skill->ApplyDamage(*each);
        return;
    }
    if (!IsValid(monster))
        return;
    monster->m_AI->Hit();
    if (monster->CoolTime >= kSkillFlashPeriod)
        HitEffectSetting(*monster);
    skill->ApplyDamage(*monster);
}

void BattleManager::HitEffectSetting(MonsterLogic& monster) {
    monster.CoolTime = 0;
    ModelRenderer& body = *monster.m_Body;
    body.Flash = kFlash;
    // The flash ends after 0.15 seconds, before either period allows another, so this call cannot
    // cut a newer flash short.
    Tween::Delay(monster, kFlashSeconds, [&body] { body.Flash.a = 0; });
}

} // namespace Kavren
