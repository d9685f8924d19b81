/*
 * Drives skills by a clock or a shot count that starts again after each release. PeriodicSkill
 * adds up the steps and calls the subclass's ReleaseSkill, which grants invincibility or heals;
 * Skill29 counts shots through an event and acts on the count in its next update.
 */
#include "battle/skills/learned/timed_skills.h"

#include "battle/entity/effect.h"
#include "battle/entity/entity_extension.h"
#include "battle/hero/player_logic.h"
#include "shell/assets/sound_extension.h"
#include "shell/game_entry.h"

namespace Kavren {

namespace {
constexpr float kInvincibleSeconds = 3;
constexpr int kHealSound = 10018;
} // namespace

void PeriodicSkill::UpdateSkill(float time) {
    m_times += time;
    if (m_times > triggerTimes) {
        // Starting from zero drops the overshoot, so a period is never shorter than
        // `triggerTimes`.
        m_times = 0;
        ReleaseSkill();
    }
}

void Skill5::UpdateSkill(float time) {
    // The base runs first because it may call ReleaseSkill, which restarts `releasetimer`; the
    // same step then already counts towards the three seconds.
    PeriodicSkill::UpdateSkill(time);
    if (!StartToRelease)
        return;
    releasetimer += time;
    if (releasetimer > kInvincibleSeconds)
        Hero().bInvincible = StartToRelease = false;
}

void Skill5::ReleaseSkill() {
    Hero().bInvincible = StartToRelease = true;
    releasetimer = 0;
    EntityExtension::ShowEffect(Effect::kInvincibleShield, kInvincibleSeconds, m_PlayerLogic->Position(),
                                kIdentity, m_PlayerLogic->Id());
}

void HealingSkill::ReleaseSkill() {
    GameEntry::Event().Fire(OnCreateTextEvent{{50, kGreen, m_Kind.announcement}});
    PlayerData& hero = Hero();
    const std::int64_t missing = hero.maxHpValue - hero.HpValue;
    if (missing < 1 || m_PlayerLogic->IsDead())
        return;
    // Each kind sets one share and leaves the other at zero. At 400 of 1000 HP, Skill8 heals half
    // of the missing 600, so 300, and Skill9 a fifth of the maximum, so 200.
    const std::int64_t amount = RoundHalfEven(static_cast<float>(missing) * m_Kind.shareOfMissing +
                                              static_cast<float>(hero.maxHpValue) * m_Kind.shareOfMaximum);
    hero.Heal(amount);
    SoundExtension::PlaySound(kHealSound);
    m_PlayerLogic->AnnounceHp("+" + std::to_string(amount), HpChange::Recover, kGreen);
}

void Skill29::ResumeSkill() {
    Hero().bStorage = true;
    GameEntry::Event().Subscribe<UpdateShootTimeEvent>(this, [this](const auto&) { ++ShootTimes; });
}

void Skill29::UpdateSkill(float) {
    if (ShootTimes > triggerTimes) {
        ShootTimes = 0;
        Hero().m_WeaponData->ContinuousEjectable = true;
    }
}

} // namespace Kavren
