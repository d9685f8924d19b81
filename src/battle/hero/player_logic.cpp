/*
 * Builds the hero when it is shown and then lets events drive it. OnShow sets up gun, model,
 * controls, skills and states from PlayerData and then subscribes; from there on experience,
 * learned skills, quiz answers and hits arrive as events, and doors and traps as triggers. The
 * handlers change the shared PlayerData and announce results through the event bus. A door starts
 * the change of room, where the shield is refilled and a trial gun may be given back.
 */
#include "battle/hero/player_logic.h"

#include "battle/entity/entity_extension.h"
#include "battle/hero/player_ai.h"
#include "battle/hero/player_animator.h"
#include "battle/hero/player_input_controller.h"
#include "battle/hero/player_move.h"
#include "battle/hud/hp_bar_component.h"
#include "battle/skills/equipment/equipment_families.h"
#include "battle/skills/passive_skill_manager.h"
#include "battle/skills/skill_factory.h"
#include "battle/weapon/weapon.h"
#include "levels/game/game_base.h"
#include "menu/inventory/inventory_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "shell/assets/sound_extension.h"
#include "shell/forms/texts.h"
#include "shell/game_entry.h"
#include "shell/tables/battle_rows.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kavren {

namespace {
constexpr int kLevelUpSound = 10009;
constexpr int kLevelUpEffect = 40000;
constexpr float kTrapDamage = 50;
constexpr int kTrialRooms = 2;
// The quiz's shares are the single-precision values just below a fifth and two fifths.
constexpr float kFifth = 0.19999999f;
constexpr float kTwoFifths = 0.39999998f;
} // namespace

PlayerLogic::PlayerLogic() = default;
PlayerLogic::~PlayerLogic() = default;

void PlayerLogic::OnShow(const std::shared_ptr<ShowData>& data) {
    ActorEntity::OnShow(data);
    EntityType = Kavren::EntityType::Player;
    m_PlayerData = DataAs<PlayerData>();
    m_PassingDoor = false;
    StopShooting = true;

    Node& node = GetNode();
    node.SetName("SuperHero");
    Teleport(m_PlayerData->m_Position);
    m_Weapon = std::make_unique<Weapon>(m_PlayerData->m_WeaponData, *this, node.Require("BulletPoint"));
    m_PlayerMove = &node.Require<PlayerMove>();
    m_playerAnimator = &node.Require<PlayerAnimator>();
    m_playerAnimator->SwitchModel(m_PlayerData->SkinID, m_PlayerData->m_WeaponData->WeaponID);
    m_PlayerInputController = &node.GetOrAdd<PlayerInputController>();
    m_PlayerInputController->Init(*this);
    GameEntry::HPBar().ShowHPBar(*this);
    // Assigning the list drops the handlers of an earlier showing and puts the base damage first
    // again. Both lists are reset before EquipEquipmentSkills, so that nothing InitSkill adds is
    // wiped.
    SkillActionList = {PassiveSkillManager::BaseApplyDamage};
    EquipmentSkillActionList.clear();
    EquipEquipmentSkills();
    // Comes after the gun and the animator, which the states use through this hero. On a first
    // showing no state may be changed before this line, as m_PlayerAI is still null.
    m_PlayerAI = std::make_unique<PlayerAI>(*this);

    EventBus& events = GameEntry::Event();
    events.Subscribe(this, &PlayerLogic::ReceiveExperience);
    events.Subscribe(this, &PlayerLogic::OnPlayerReliveSuccess);
    events.Subscribe(this, &PlayerLogic::OnPlayerUnderAttack);
    events.Subscribe(this, &PlayerLogic::OnSkillSelectedSuccess);
    events.Subscribe(this, &PlayerLogic::QuestionSelect);
    events.Subscribe(this, &PlayerLogic::OnKillActorRecoverHp);
    events.Subscribe(this, &PlayerLogic::OnTriggerForCritAttack);
    AnnounceHp("", HpChange::Hurt, kGreen);
}

void PlayerLogic::OnHide() {
    ActorEntity::OnHide();
    m_PlayerSkillController.OnLeave();
    m_Weapon.reset();
}

void PlayerLogic::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.GetNode().Tag();
    if (tag == "PassPoint")
        PassDoor();
    else if (tag == "Needle" || tag == "Gear")
        TakeContactDamage(kTrapDamage, kRed);
}

void PlayerLogic::AnnounceHp(std::string text, HpChange change, Rgba color) {
    GameEntry::Event().Fire(OnHpChangeEvent{m_PlayerData, std::move(text), change, color});
}

void PlayerLogic::Teleport(Vec3 position) {
    GetNode().Require<Body>().Teleport(position);
}

void PlayerLogic::ChangeWeapon(int weaponid) {
    // The new data is made with the gun's present data, so m_Weapon must exist. WeaponId is left
    // alone, which lets OnGotoNextCheckPoint go back to the hero's own gun.
    m_Weapon->SetWeaponData(WeaponData::SaveTempWeaponData(weaponid, *m_Weapon->_weaponData));
    // Gun and PlayerData must share the same data, or a saved run would hold the old gun.
    m_PlayerData->m_WeaponData = m_Weapon->_weaponData;
    m_playerAnimator->SwitchModel(m_PlayerData->SkinID, weaponid);
}

void PlayerLogic::EquipEquipmentSkills() {
    for (const EquipmentSkillData& rolled : m_PlayerData->EquipSkills) {
        if (std::unique_ptr<IEquipSkill> skill = SkillFactory::CreateEquipmentSkill(rolled)) {
            skill->InitSkill(*this);
            m_PlayerSkillController.EquipmentSkills.push_back(std::move(skill));
        }
    }
}

void PlayerLogic::OnTriggerForCritAttack(const OnTriggerForCritAttackEvent& event) {
    using Charged = void (*)(PlayerLogic&, MonsterLogic&);
    constexpr Charged kStrike = &ChargedCrit::Strike;
    if (event.From == OnTriggerForCritAttackEvent::Sender::ChargedCrit) {
        // Charges add up: two ChargedCrit events put two strikes in the list, and an event from
        // another sender removes the first one found.
        EquipmentSkillActionList.emplace_back(kStrike);
        return;
    }
    const auto charge = std::find_if(EquipmentSkillActionList.begin(), EquipmentSkillActionList.end(),
                                     [&](const SkillAction& action) {
                                         // Two std::function objects cannot be compared, but
                                         // target gives back the stored function pointer, or null
                                         // for a handler of another type, such as a lambda. It
                                         // works because emplace_back stored a Charged.
                                         const Charged* target = action.target<Charged>();
                                         return target && *target == kStrike;
                                     });
    if (charge != EquipmentSkillActionList.end())
        EquipmentSkillActionList.erase(charge);
}

void PlayerLogic::OnSkillSelectedSuccess(const OnEquipSkillEvent& event) {
    // A resumed skill is built anew from its record without looking for an owned one; otherwise a
    // second pick upgrades the owned skill instead of adding another.
    SkillBase* owned = event.Resumed ? nullptr : m_PlayerSkillController.GetSkill(event.SkillId);
    if (owned) {
        owned->UpgradeSkill(event.Doubled);
    } else if (std::unique_ptr<SkillBase> skill =
                   SkillFactory::Create("Skill" + std::to_string(event.SkillId))) {
        skill->InitSkill(*this, event.Record);
        if (event.Resumed)
            skill->ResumeSkill();
        else
            skill->SetUpSkill(event.Doubled);
        m_PlayerSkillController.HeroSkills.push_back(std::move(skill));
    }

    if (!event.Resumed) {
        const std::string title = Translate(GameEntry::Table<DRSkill>().Get(event.SkillId).Title);
        GameEntry::Event().Fire(OnCreateTextEvent{{70, kWhite, "Learned  " + title}});
    }
    m_PlayerSkillController.ResetSkillTrailRenderer();
}

void PlayerLogic::ReceiveExperience(const OnReceiveExperienceEvent& event) {
    PlayerData& data = *m_PlayerData;
    data.Exp += event.Experience;
    const auto exp = static_cast<float>(data.Exp);
    if (data.Exp < data.NextExpNeeded) {
        GameEntry::Event().Fire(
            OnLevelUpEvent{static_cast<float>(data.NextExpNeeded), exp, data.Level, m_PlayerData});
        return;
    }

    if (IsDead())
        data.WaitToShowSkillSelectForm = true;
    SoundExtension::PlaySound(kLevelUpSound);
    EntityExtension::ShowEffect(kLevelUpEffect, 3, Position());
    ++data.Level;
    // Experience beyond the threshold is dropped, and one event gives at most one level: 90 + 25
    // against 100 raises the level by one and leaves 0, not 15.
    data.Exp = 0;
    // The total from before the reset is captured, so in that example the event carries 115
    // against 100; the level is read when the delay ends.
    Tween::Delay(*this, 0.5f, [this, exp] {
        GameEntry::Event().Fire(OnLevelUpEvent{100, exp, m_PlayerData->Level, m_PlayerData});
    });
}

void PlayerLogic::QuestionSelect(const OpenQuestionEvent& event) {
    PlayerData& data = *m_PlayerData;
    const auto raiseAttack = [&](float share) {
        // The share is taken of BaseAttackValue, so bonuses add up and do not compound: with a
        // base of 100, one answer of each kind gives 20 + 40 = 60.
        const std::int64_t gain = RoundHalfEven(static_cast<float>(data.BaseAttackValue) * share);
        data.AttackValue += gain;
        AnnounceHp(fmt::format("Atk ↑: {}", gain), HpChange::Hurt, kGreen);
    };

    switch (event.Code) {
    case QuizAnswer::TryWeapon:
        ChangeWeapon(event.WeaponId);
        // Kept apart from AttackValue, so that the end of the trial can take it off by setting it
        // to 0.
        data.TempTryGunAtkValue = InventoryManager::GetTempInventoryData(event.ItemId)->BaseValue;
        data.TryNewGun = true;
        data.TryNewGunLevel = GameBase::Level;
        break;
    case QuizAnswer::Attack20:
        raiseAttack(kFifth);
        break;
    case QuizAnswer::Attack40:
        raiseAttack(kTwoFifths);
        break;
    case QuizAnswer::LoseHp: {
        // A fifth of the present HP, so this cannot kill: 400 loses 80, and at 2 HP the loss
        // rounds to 0.
        const std::int64_t loss = RoundHalfEven(static_cast<float>(data.HpValue) * kFifth);
        data.HpValue -= loss;
        AnnounceHp(fmt::format("-{}", loss), HpChange::Hurt, kRed);
        break;
    }
    case QuizAnswer::Item1:
    case QuizAnswer::Item2:
    case QuizAnswer::Item3:
    case QuizAnswer::Item4:
        GameEntry::Event().Fire(OnGetSkillInAnswerQuestion{event.ItemId, false});
        break;
    }
}

void PlayerLogic::PassDoor() {
    // Touching the door again during the delays would otherwise announce the win twice.
    if (m_PassingDoor)
        return;
    m_PassingDoor = true;
    GameEntry::Event().Fire(GameWinEvent{GameWinEvent::Sender::PlayerLogic});
    Tween::Delay(*this, 0.5f, [this] {
        OnGotoNextCheckPoint();
        GameEntry::Event().Fire(OnGotoNextCheckPointEvent{});
        // The next room takes the hero off the trigger only when that event is delivered, after one more
        // physics step.
        Tween::Delay(*this, 0.1f, [this] { m_PassingDoor = false; });
    });
}

void PlayerLogic::OnGotoNextCheckPoint() {
    GetShield();
    m_PlayerSkillController.ClearSkillItems();
    PlayerData& data = *m_PlayerData;
    // A gun taken at Level 5 goes back at the first door where Level is 7 or more.
    if (data.TryNewGun && GameBase::Level >= data.TryNewGunLevel + kTrialRooms) {
        data.TryNewGun = false;
        data.TryNewGunLevel = 0;
        data.TempTryGunAtkValue = 0;
        ChangeWeapon(data.WeaponId);
    }
}

} // namespace Kavren
