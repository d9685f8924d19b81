#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

// The notifications of the battle. Each is a plain value, queued by `GameEntry::Event().Fire`; where a
// handler must know who fired it, that is one of its fields.
namespace Kavren {

class CoinEffect;
class MonsterLogic;
struct BulletData;
struct EntityData;
struct PlayerData;
struct SavedSkillData;
struct WeaponData;

struct BulletHit {
    int BulletHitId = 0;
    /// The bullet's flight direction, reversed.
    Vec3 Backward{0};
};
struct SkillItemHit {
    int SkillId = 0;
};
/// One hit on a monster. The air strike names no monster, for it hits them all.
struct ApplyDamageEvent {
    Handle<MonsterLogic> Monster;
    std::variant<BulletHit, SkillItemHit> By;
};

struct OnEnemyHitBackEvent {
    int MonsterId = 0;
    Vec3 Direction{0};
    float BulletDamageFix = 1;
};

/// A skill's object has met a monster.
struct OnSkillApplyDamageEvent {
    int SkillId = 0;
    Handle<MonsterLogic> Monster;
};

enum class HpChange { Hurt, Recover, Headshot };
/// Every change of HP, and the hero's stat notices: `Content` floats over the owner of `UserData`.
struct OnHpChangeEvent {
    std::shared_ptr<const EntityData> UserData;
    std::string Content;
    HpChange ChangeType = HpChange::Hurt;
    Rgba Color;
};

struct TextData {
    int FontSize = 0;
    Rgba Color;
    std::string Content;
};
/// An announcement across the battle screen.
struct OnCreateTextEvent {
    TextData UserData;
};

struct OnGetShieldEvent {
    std::shared_ptr<const PlayerData> UserData;
};

/// A monster's strike or bullet has reached the hero.
struct PlayerUnderAttackEvent {
    std::variant<std::shared_ptr<const WeaponData>, std::shared_ptr<const BulletData>> Attacker;
};

struct OnMonsterDeadEvent {
    Handle<MonsterLogic> Monster;
};
struct OnKillActorEvent {};
struct OnKillActorRecoverHpEvent {};
struct OnCreateActorEntityEvent {
    Handle<MonsterLogic> Monster;
};
struct OnFocusEnemyEvent {};
struct OnCoinEffectHideEvent {
    Handle<CoinEffect> Coin;
};
struct OnUpdateMonsterNumberEvent {
    int MonstersLeft = 0;
};
struct OnAllActorsDeadInWaveEvent {};
struct OnReleaseToCreateActorEvent {};

struct OnReceiveExperienceEvent {
    int Experience = 0;
};
/// Every change of experience; a full bar (`Exp` at least `NeedExp`) is a level-up.
struct OnLevelUpEvent {
    float NeedExp = 0;
    float Exp = 0;
    int Level = 0;
    std::shared_ptr<const PlayerData> UseData;
};
struct OnEquipSkillEvent {
    int SkillId = 0;
    bool Doubled = false;
    /// The learned pool's own record, which the skill keeps up to date.
    std::shared_ptr<SavedSkillData> Record;
    bool Resumed = false;
};
struct OnGetSkillInAnswerQuestion {
    int SkillId = 0;
    bool Doubled = false;
};

enum class QuizAnswer { TryWeapon, Attack20, LoseHp, Attack40, Item1, Item2, Item3, Item4 };
/// The player has accepted a quiz offer.
struct OpenQuestionEvent {
    QuizAnswer Code = QuizAnswer::TryWeapon;
    /// The equipment row of a trial gun, or the id of a skill.
    int ItemId = 0;
    int WeaponId = 0;
};

struct OnCritActorEvent {};
struct OnExtraSuckEvent {
    std::int64_t TotalDamage = 0;
};
struct OnExtraEssentialEvent {};
struct OnAttackActorEvent {
    int MonsterId = 0;
};
/// From a charged-crit skill it charges the next blow; from that blow, once it has landed, it uses the
/// charge.
struct OnTriggerForCritAttackEvent {
    enum class Sender { ChargedCrit, Strike } From = Sender::ChargedCrit;
    float CritMultip = 0;
    float CritRate = 0;
};
/// The hero's gun has fired.
struct UpdateShootTimeEvent {};

struct OnExplandCameraEvent {
    bool Widen = false;
};
struct OnGotoNextCheckPointEvent {};

/// From the hero it is a door passage; from the layout it is the chapter won.
struct GameWinEvent {
    enum class Sender { PlayerLogic, CheckPointManager } From;
};
/// The hero revives on its own event and on the game mode's; the revive form's only asks the game mode.
struct PlayerReliveEvent {
    enum class Sender { PlayerLogic, RebornForm, GameMode } From;
};
/// From the hero it is a death; from the revive form it is the offer declined.
struct OnPlayerDeadEvent {
    enum class Sender { PlayerLogic, RebornForm } From;
};
struct OnPlayerReliveReOpenSkillFormEvent {};

} // namespace Kavren
