/*
 * Carries a monster from being shown to being hidden. OnInit caches parts of its node and their
 * resting values, OnShow sets those parts up from the data and has the behaviour and weapon built,
 * and OnHide destroys both. Damage lowers the HP held in that data, and once it is used up OnDead
 * announces the death by events. The strike tests near the end measure from the monster's own
 * position and facing.
 */
#include "monsters/monster_logic.h"

#include "battle/entity/entity_extension.h"
#include "battle/hud/hp_bar_component.h"
#include "monsters/ai/ai_base.h"
#include "monsters/monster_kinds.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/animator.h"
#include "platform/scene/model_renderer.h"
#include "platform/tween/tween.h"
#include "shell/assets/asset_utility.h"
#include "shell/assets/sound_extension.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"

namespace Kavren {

namespace {

/// Killing a monster of this type heals the hero.
constexpr int kHealingType = 3001;
constexpr int kLandingSound = 10030;
// Full width of the strike cone in degrees, half of it to each side.
constexpr float SkillJiaodu = 60;
// Half the width of the strip, measured from the monster's middle line.
constexpr float rightDistance = 1;

// Any value other than 1 or 2, zero included, counts as an ordinary enemy.
EntityType KindOf(const MonsterData& data) {
    if (data.MonsterType == 1)
        return EntityType::BossEnemy;
    return data.MonsterType == 2 ? EntityType::EliteEnemy : EntityType::Enemy;
}

} // namespace

// The constructor and destructor are defined here because the unique_ptr members need the complete
// behaviour and weapon types, which the header only declares.
MonsterLogic::MonsterLogic() = default;
MonsterLogic::~MonsterLogic() = default;

void MonsterLogic::OnInit() {
    ActorEntity::OnInit();
    Node& node = GetNode();
    m_Collider = &node.Require<Collider>();
    m_animator = &node.Require<Animator>();
    m_Body = &node.Require<ModelRenderer>();
    m_Halo = &node.Require("halo");
    bombPoint = &node.Require("Point");
    // Kept so that each show scales from the same base. Scaling the current value would compound
    // from one show to the next.
    oriScale = node.LocalScale();
    m_PointAtRest = bombPoint->LocalPosition();
}

void MonsterLogic::OnShow(const std::shared_ptr<ShowData>& data) {
    ActorEntity::OnShow(data);
    m_MonsterData = DataAs<MonsterData>();
    EntityType = KindOf(*m_MonsterData);
    IsRecoverHp = false;

    Node& node = GetNode();
    node.SetName(m_MonsterData->m_name);
    node.SetLocalRotation(Euler({0, 180, 0}));
    // A BodyScale of 2 halves the muzzle's local height below, and the doubled parent scale brings
    // it back to the same world height. The scale must not be zero, as that height is divided by
    // it.
    node.SetLocalScale(oriScale * m_MonsterData->BodyScale);
    node.SetActive(false);
    // Whatever its size, it fires at the height of the hero.
    bombPoint->SetLocalPosition(m_PointAtRest / Vec3{1, m_MonsterData->BodyScale, 1});
    m_Collider->SetEnabled(false);
    m_Halo->SetActive(false);
    m_Body->Flash.a = 0;

    // Needs the data and the muzzle set above: the type id picks the classes, and the weapon keeps
    // the muzzle.
    MonsterKinds::Equip(*this);
    GameEntry::Event().Subscribe(this, &MonsterLogic::OnHitBack);
    GameEntry::HPBar().ShowHPBar(*this).GetNode().SetActive(false);
}

void MonsterLogic::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ActorEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    CoolTime += realElapseSeconds;
}

void MonsterLogic::OnHide() {
    ActorEntity::OnHide();
    // Has to come before the resets, which destroy the weapon together with its skills.
    m_Weapon->OnUnInit();
    m_AI.reset();
    m_Weapon.reset();
}

void MonsterLogic::OnDead() {
    EventBus& events = GameEntry::Event();
    // OnDead can run again for the same monster, so the flag limits the heal to once per show.
    if (m_MonsterData->m_TypeId == kHealingType && !IsRecoverHp) {
        IsRecoverHp = true;
        events.Fire(OnKillActorRecoverHpEvent{});
    }
    events.Fire(OnKillActorEvent{});
    events.Fire(OnMonsterDeadEvent{this});
    EntityExtension::ShowEffect(MonsterData::DeadEffectId, 2, Position());
}

void MonsterLogic::TakeDamage(std::int64_t damage, std::string text, Rgba color) {
    // Lowered before the event is fired, so listeners that look at the data find the new value. It
    // may drop below zero, which IsDead accepts.
    m_MonsterData->Hp -= damage;
    GameEntry::Event().Fire(OnHpChangeEvent{m_MonsterData, std::move(text), HpChange::Hurt, color});
    if (IsDead())
        OnDead();
}

void MonsterLogic::Kill() {
    // Any value up to zero would satisfy IsDead. No HP event is fired on this path, only those of
    // the death.
    m_MonsterData->Hp = -100;
    OnDead();
}

void MonsterLogic::ApplyMultipliers() {
    MonsterData& data = *m_MonsterData;
    // Works on the current HP, so it belongs before any damage, and a second call would multiply
    // again: 100 HP at 1.5 becomes 150, then 225. Fractions are cut off.
    data.MaxHp = data.Hp = Truncate(data.Spawn.HpExtra * static_cast<float>(data.Hp));
    // The weapon made this data object for itself, so other monsters with the same weapon keep
    // their damage.
    std::int64_t& damage = m_Weapon->_weaponData->Damage;
    damage = Truncate(data.Spawn.AtkExtra * static_cast<float>(damage));
}

void MonsterLogic::SpawnFromAir() {
    // The present position is taken as the landing point, so it has to be set before this call.
    const Vec3 landing = Position();
    GetNode().SetPosition(landing + kUp * 20.f);
    Tween::Move(GetNode(), landing, 0.15f).SetEase(Ease::OutQuint).OnComplete([this] {
        m_Collider->SetEnabled(true);
        SoundExtension::PlaySound(kLandingSound);
    });
}

void MonsterLogic::OnHitBack(const OnEnemyHitBackEvent& event) {
    if (m_MonsterData->BackRatio == 0)
        return;
    // A percentage: a bullet factor of 1.5 and a BackRatio of 0.2 give 30, so rolls up to 30 pass.
    // At 100 or more no roll fails.
    const std::int64_t chance = RoundHalfEven(event.BulletDamageFix * m_MonsterData->BackRatio * 100);
    // The roll comes before the id test, so a monster with a BackRatio draws a number even when
    // another one was hit. Swapping the two would change the sequence of random numbers.
    if (Random::Framework().Range(1, 100) > chance || event.MonsterId != Id())
        return;
    Node& node = GetNode();
    // Turning comes first because the point 0.3 behind the monster is then worked out from the new
    // facing.
    node.LookAlong(Flat(event.Direction));
    // To the floor, or a monster that is hit at the end of a leap would stay in the air.
    Tween::Move(node, Flat(node.TransformPoint({0, 0, -0.3f})), 0.2f).SetEase(Ease::OutQuart);
}

bool MonsterLogic::CheckInAttackArea(const Node& target) const {
    // With a half width of 30 degrees, a target 25 degrees off to either side is inside and one 35
    // degrees off is outside.
    return IsInPosition(target, m_MonsterData->AttackAreaDistance) &&
           AngleBetween(GetNode().Forward(), target.Position() - Position()) <= SkillJiaodu / 2;
}

bool MonsterLogic::IsInPosition(const Node& target, float dis) const {
    // A target at exactly `dis` is out, and a difference in height counts toward the distance.
    return distance(Position(), target.Position()) < dis;
}

bool MonsterLogic::RectAttackJudge(const Node& attacked, float forwardDistance) const {
    const Vec3 toTarget = attacked.Position() - Position();
    // The dot product with a unit vector gives the distance along it. With a forwardDistance of 4,
    // a target 3 ahead and 0.5 to the side is hit, while one 1.2 to the side is missed.
    const float ahead = dot(toTarget, GetNode().Forward());
    return ahead > 0 && ahead <= forwardDistance &&
           std::abs(dot(toTarget, GetNode().Right())) < rightDistance;
}

Vec3 MonsterLogic::GetRamdonPosition() {
    return {Random::Engine().Range(-2.5f, 2.5f), 0, static_cast<float>(Random::Engine().Range(3, 14))};
}

MonsterLogic& EntityExtension::ShowMonster(int monsterId, Vec3 position, MonsterSpawn spawn) {
    auto data = std::make_shared<MonsterData>(GameEntry::Table<DRMonster>().Get(monsterId), position, spawn);
    // Read before the data is moved into the call below, which leaves this pointer empty.
    const std::string asset = AssetUtility::GetMonsterAsset(data->m_name);
    return static_cast<MonsterLogic&>(
        ShowEntity(EntityClass::Of<MonsterLogic>(), "Monster", asset, std::move(data)));
}

} // namespace Kavren
