/*
 * Runs the skills that are charged by shots. Each UpdateSkill returns early until IsColdTimeEnd
 * holds, then either strikes over several seconds or releases everything in one step. Discharge
 * sets the shot count back to zero, so for the long strikes, which call it at the end, shots fired
 * during the strike do not count towards the next.
 */
#include "battle/skills/learned/strike_skills.h"

#include "battle/entity/entity_extension.h"
#include "battle/hero/player_logic.h"
#include "battle/skills/items/strike_items.h"
#include "monsters/monster_logic.h"
#include "platform/core/random.h"
#include "shell/assets/sound_extension.h"
#include "shell/game_entry.h"

#include <utility>

namespace Kavren {

namespace {

/// Between two meteors, and between two bombings.
constexpr float kBlowInterval = 0.5f;
constexpr float kShowerSeconds = 5;
constexpr float kMeteorHeight = 10;

constexpr float kAirStrikeSeconds = 3;
constexpr float kSecondPlaneAt = 1.65f;
constexpr int kBombsPerBombing = 5;
constexpr int kPlaneEffect = 40006;
constexpr int kBombEffect = 40016;
constexpr int kBombingSound = 10041;

constexpr Rgba kYellow{1, 0.92f, 0.016f, 1};

void ShowPlane() {
    EntityExtension::ShowEffect(kPlaneEffect, 5, kZero);
}

} // namespace

void Skill16::UpdateSkill(float time) {
    // This clock also runs while the skill charges, so the first meteor normally falls in the very
    // step in which charging ends. About ten follow one another in the five seconds.
    interval += time;
    if (!IsColdTimeEnd())
        return;
    releasetimer += time;
    if (releasetimer > kShowerSeconds) {
        releasetimer = 0;
        Discharge();
    }
    if (interval >= kBlowInterval) {
        interval = 0;
        ReleaseSkill();
    }
}

void Skill16::ReleaseSkill() {
    SoundExtension::PlaySound(Skill16Item::kFallSound);
    const Vec3 nearby = PointAround(static_cast<float>(Random::Engine().Range(0, 361)), 3);
    const Node* target = m_PlayerLogic->m_FocusTarget.Get();
    // The target's position is read once, and the meteor falls straight down from there, so a
    // monster that walks on can escape it.
    ShowItem<Skill16Item>((target ? target->Position() : nearby) + kUp * kMeteorHeight);
}

void Skill22::UpdateSkill(float time) {
    interval += time;
    if (!IsColdTimeEnd())
        return;
    ShowPlanes(time);
    releasetimer += time;
    if (releasetimer > kAirStrikeSeconds) {
        releasetimer = planeinterval = 0;
        ShowedPlane = false;
        // The step that ends the strike drops no bombs. If charging took at least half a second,
        // bombings come at about 0, 0.5, 1 and 1.5 seconds, then at 2.15 and 2.65, because the
        // second plane restarts their interval.
        Discharge();
    } else if (interval >= kBlowInterval) {
        interval = 0;
        ReleaseSkill();
    }
}

void Skill22::ShowPlanes(float time) {
    planeinterval += time;
    if (!std::exchange(ShowedPlane, true))
        ShowPlane();
    if (planeinterval >= kSecondPlaneAt) {
        ShowPlane();
        interval = 0;
        // Far enough back that the strike is over before a third is due.
        planeinterval = -10;
    }
}

void Skill22::ReleaseSkill() {
    SoundExtension::PlaySound(kBombingSound);
    for (int i = 0; i < kBombsPerBombing; ++i)
        EntityExtension::ShowEffect(kBombEffect, 3, MonsterLogic::GetRamdonPosition());
    // No single monster is named, since the whole room is hit. The subscription made in
    // WorldSkill::Begin passes the null on with the skill's id.
    GameEntry::Event().Fire(OnSkillApplyDamageEvent{SkillId, nullptr});
}

void Skill24::UpdateSkill(float) {
    if (!IsColdTimeEnd())
        return;
    Discharge();
    for (const float angle : {-50.f, 0.f, 50.f})
        ShowItem<Skill24Item>(m_PlayerLogic->Position() + kUp * 1.75f, PointAround(angle, 4));
}

void Skill26::UpdateSkill(float) {
    if (!IsColdTimeEnd())
        return;
    Discharge();
    GameEntry::Event().Fire(OnCreateTextEvent{{50, kYellow, "AP Mines !!!!!"}});
    for (const float angle : {-30.f, 0.f, 30.f})
        m_ItemList.emplace_back(&ShowItem<Skill26Item>(m_PlayerLogic->Position(), PointAround(angle, 3)));
}

void Skill26::ClearSkillItems() {
    // The list is emptied before the first mine is hidden. It may still hold handles of mines that
    // have gone off, hence the test.
    for (const Handle<SkillItemBase>& mine : std::exchange(m_ItemList, {}))
        if (mine)
            mine->Hide();
}

} // namespace Kavren
