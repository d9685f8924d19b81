// The hero's side of being hurt: hits, traps and bodies, the shield, death and revival.
#include "battle/hero/player_logic.h"

#include "battle/battle_manager.h"
#include "battle/entity/entity_extension.h"
#include "battle/hero/player_ai.h"
#include "battle/hero/player_input_controller.h"
#include "battle/skills/skill_invincible.h"
#include "battle/weapon/bullet_data.h"
#include "levels/game/game_base.h"
#include "monsters/monster_logic.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "shell/assets/sound_extension.h"
#include "shell/profile/profile.h"
#include "shell/sdk/sdk_manager.h"

#include <fmt/core.h>

namespace Kavren {

namespace {

using PlayerState = PlayerAI::PlayerState;

constexpr int kHurtSound = 10031;
constexpr int kDeathSound = 10032;
constexpr int kHealSound = 10018;
constexpr int kHealEffect = 30002;

// std::visit picks between these two overloads by the kind of attacker in the event; a further
// kind needs an overload that takes it, or the visit will not compile.
std::int64_t DamageOf(const std::shared_ptr<const WeaponData>& strike) {
    return strike->Damage;
}

std::int64_t DamageOf(const std::shared_ptr<const BulletData>& bullet) {
    return Truncate(bullet->AttackValue);
}

} // namespace

void PlayerLogic::OnPlayerUnderAttack(const PlayerUnderAttackEvent& event) {
    if (!CanBeHurt())
        return;
    // A DodgeRate of 21 makes the draws 1 to 20 a miss, 20 chances in 101. Traps and bodies come
    // through TakeContactDamage and skip this roll.
    if (Random::Engine().Range(1, 102) < m_PlayerData->DodgeRate) {
        AnnounceHp("Miss", HpChange::Hurt, kGreen);
        return;
    }
    TakeDamage(std::visit([](const auto& attacker) { return DamageOf(attacker); }, event.Attacker), kWhite);
    if (!IsDead())
        return;
    // With bExtraEssential, OnDead is not called here: HP stays at or below 0, and CanBeHurt turns
    // further blows away, until something raises it.
    if (m_PlayerData->bExtraEssential)
        GameEntry::Event().Fire(OnExtraEssentialEvent{});
    else
        OnDead();
}

void PlayerLogic::GetHurt(const MonsterLogic& monster) {
    TakeContactDamage(static_cast<float>(monster.m_MonsterData->BodyAttack), kWhite);
}

void PlayerLogic::TakeContactDamage(float baseDamage, Rgba color) {
    if (!CanBeHurt())
        return;
    // The same factor scales the traps' 50 and a monster's BodyAttack: at 1.5, a trap's blow is 75
    // before resistance.
    TakeDamage(RoundHalfEven(GameBase::m_TrapAttackExtra * baseDamage), color);
    if (IsDead())
        OnDead();
}

/// A hero at 0 HP takes no more: two lethal hits that arrive together are one death and use one revival.
bool PlayerLogic::CanBeHurt() const {
    return !m_PlayerData->bInvincible && !IsDead();
}

/// Every blow that gets past invincibility and the dodge: the equipment's resistance softens it first, so
/// that the shield and the floating number see what is left.
void PlayerLogic::TakeDamage(std::int64_t blow, Rgba color) {
    PlayerData& data = *m_PlayerData;
    const std::int64_t damage = PlayerData::Resist(blow, data.DamageResistance);
    // For a blow of 100 at resistance 420, damage is 50; a shield of 30 absorbs 30 and HP loses
    // 20, while the floating number says -50. Taking the smaller value keeps the blow from pushing
    // the shield below 0.
    const std::int64_t absorbed = data.bShield ? std::min(damage, data.ShieldHpValue) : 0;
    data.ShieldHpValue -= absorbed;
    data.HpValue -= damage - absorbed;
    SoundExtension::PlaySound(kHurtSound);
    AnnounceHp(fmt::format("-{}", damage), HpChange::Hurt, color);
}

void PlayerLogic::OnDead() {
    PlayerData& data = *m_PlayerData;
    // A blow can take HP below 0, say to -30, so it is set to 0 before AnnounceHp sends the data
    // out.
    data.HpValue = 0;
    BattleManager::GamePause = true;
    AnnounceHp("", HpChange::Hurt, kRed);
    // A hero with a revival left does not enter DEAD here: the event comes back to
    // OnPlayerReliveSuccess, and until then its 0 HP keeps it from being hurt.
    if (data.bEssential || data.RebornCount > 0) {
        GameEntry::Event().Fire(PlayerReliveEvent{PlayerReliveEvent::Sender::PlayerLogic});
        return;
    }

    m_PlayerAI->TranslateState(PlayerState::DEAD);
    SoundExtension::PlaySound(kDeathSound);
    SdkManager::LogAppEvent(
        fmt::format("deadStage {} Level  {}", ProfileReader::PlayingChapter(), GameBase::Level));
    Tween::Delay(*this, 2,
                 [] { GameEntry::Event().Fire(OnPlayerDeadEvent{OnPlayerDeadEvent::Sender::PlayerLogic}); });
}

void PlayerLogic::OnPlayerReliveSuccess(const PlayerReliveEvent& event) {
    if (event.From == PlayerReliveEvent::Sender::RebornForm)
        return;
    PlayerData& data = *m_PlayerData;
    if (data.bEssential) {
        // The half-HP revival is used up first and leaves RebornCount alone; a maximum of 400
        // gives 200 HP.
        data.bEssential = false;
        data.HpValue = RoundHalfEven(static_cast<float>(data.maxHpValue) * 0.5f);
    } else {
        data.HpValue = data.maxHpValue;
        data.RebornCount = std::max(data.RebornCount - 1, 0);
    }
    AnnounceHp("", HpChange::Recover, kGreen);
    // Must come before ReturnAtk, which does nothing while the state is DEAD. If the stick is
    // still held, ReturnAtk does nothing either and the hero stays in IDLE.
    m_PlayerAI->TranslateState(PlayerState::IDLE);
    SkillInvincible::Grant(*this);

    if (data.WaitToShowSkillSelectForm)
        GameEntry::Event().Fire(OnPlayerReliveReOpenSkillFormEvent{});
    data.WaitToShowSkillSelectForm = false;
    GameEntry::Event().Fire(OnFocusEnemyEvent{});
    m_PlayerInputController->ReturnAtk();
    GameBase::ResumeGame(*this);
}

void PlayerLogic::OnKillActorRecoverHp(const OnKillActorRecoverHpEvent&) {
    if (IsDead())
        return;
    // With 300 of 400 HP, 40% is 160 but Heal adds 100, and the text shows that 100.
    const std::int64_t gained =
        m_PlayerData->Heal(RoundHalfEven(static_cast<float>(m_PlayerData->maxHpValue) * 0.4f));
    ShowHealEffect();
    AnnounceHp(fmt::format("+{}", gained), HpChange::Recover, kGreen);
}

void PlayerLogic::ShowHealEffect() {
    EntityExtension::ShowEffect(kHealEffect, 3, Position());
    SoundExtension::PlaySound(kHealSound);
}

void PlayerLogic::GetShield() {
    PlayerData& data = *m_PlayerData;
    if (!data.bShield)
        return;
    // A maximum of 400 HP at ShieldUpPre 15 gives 60. The refill replaces what was left of the old
    // shield and does not add to it.
    data.ShieldMaxHpValue = RoundHalfEven(static_cast<float>(data.maxHpValue * data.ShieldUpPre) * 0.01f);
    data.ShieldHpValue = data.ShieldMaxHpValue;
    GameEntry::Event().Fire(OnGetShieldEvent{m_PlayerData});
}

} // namespace Kavren
