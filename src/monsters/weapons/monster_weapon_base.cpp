/*
 * Turns the hooks a behaviour calls into damage events, effects, floor markers and skill releases.
 * OnInit binds the weapon to its monster, makes its data and builds its skills, and the other
 * methods rely on it having run. An attack moves on to the next skill in the list and releases it,
 * starting over at the end. Aim is worked out from the muzzle and the hero that the monster's
 * behaviour knows, and markers are cut to length by a search for the wall.
 */
#include "monsters/weapons/monster_weapon_base.h"

#include "battle/entity/entity_extension.h"
#include "monsters/ai/ai_base.h"
#include "monsters/monster_logic.h"
#include "platform/physics/physics.h"
#include "shell/game_entry.h"

namespace Kavren {

namespace {

constexpr int kLineMarker = 40011;
constexpr float kLongestLine = 18;
constexpr float kMarkerHeight = 0.1f;

/// Looks through whatever else is in the way.
float DistanceToWall(Vec3 from, Vec3 direction, float longest) {
    constexpr float kJustInside = 0.05f;
    float covered = 0;
    // Each pass casts on from just behind the last hit. With a crate at 2 and a wall at 5, the
    // second ray starts at 2.05, meets the wall 2.95 farther on, and 5 is returned.
    while (covered < longest) {
        const std::optional<RaycastHit> hit =
            Physics::Raycast(from + direction * covered, direction, longest - covered);
        if (!hit)
            break;
        if (hit->Target->GetNode().Tag() == "Wall")
            return covered + hit->Distance;
        // The small extra step gets past the surface just hit. Without it the next ray could meet
        // the same surface at no distance, and the loop would not end.
        covered += hit->Distance + kJustInside;
    }
    return longest;
}

} // namespace

void MonsterWeaponBase::OnInit(MonsterLogic& self) {
    _Self = &self;
    bulletpoint = self.bombPoint;
    // Made anew for each weapon, so scaling one monster's damage leaves the others alone.
    _weaponData = std::make_shared<WeaponData>(self.m_MonsterData->WeaponId);
    for (const int id : self.m_MonsterData->SkillIdList) {
        // A number without a skill is skipped, so the list holds no null for NextSkill to return.
        if (std::unique_ptr<MonsterSkillBase> skill = MonsterSkillFactory::Create(id)) {
            skill->InitSkill(self);
            MonsterSkillActionList.push_back(std::move(skill));
        }
    }
}

MonsterSkillBase* MonsterWeaponBase::NextSkill() {
    if (MonsterSkillActionList.empty())
        return nullptr;
    // Steps before it reads, so three skills come in the order 1, 2, 0, 1. The test for an empty
    // list also keeps this from dividing by zero.
    SkillIndex = (SkillIndex + 1) % MonsterSkillActionList.size();
    return MonsterSkillActionList[SkillIndex].get();
}

void MonsterWeaponBase::ReleaseAttackSkill(const Aim& aim) {
    if (MonsterSkillBase* skill = NextSkill())
        skill->ReleaseSkill(aim);
}

void MonsterWeaponBase::DamageSettlement() const {
    // Does not look at range, which is left to the caller.
    GameEntry::Event().Fire(PlayerUnderAttackEvent{_weaponData});
}

void MonsterWeaponBase::ShowAttackEffect() const {
    if (Entity* swing = EntityExtension::ShowEffect(_weaponData->BulletShellId, 1, bulletpoint->Position(),
                                                    FanRotation(0)))
        swing->GetNode().SetLocalScale(Vec3(_Self->m_MonsterData->BodyScale));
}

void MonsterWeaponBase::ShowAtkEffect(int id, float keepTime) const {
    EntityExtension::ShowEffect(id, keepTime, _Self->Position(), _Self->GetNode().Rotation());
}

Quat MonsterWeaponBase::FanRotation(float degrees) const {
    // With the muzzle's rotation on the left, the turn is about the muzzle's own up axis, not the
    // world's.
    return bulletpoint->Rotation() * Euler({0, degrees, 0});
}

Vec3 MonsterWeaponBase::HeroPosition() const {
    return _Self->m_AI->PlayerUnit().Position();
}

Quat MonsterWeaponBase::RotationToHero() const {
    // A hero straight above or below the muzzle leaves a zero vector here. It fails the test
    // below, so the muzzle's rotation is kept.
    const Vec3 toHero = Flat(HeroPosition() - bulletpoint->Position());
    // A hero between the monster and its muzzle would turn the shot round, into the monster's own back.
    return dot(toHero, bulletpoint->Forward()) > 0 ? LookRotation(toHero) : bulletpoint->Rotation();
}

void MonsterWeaponBase::ShowLineMarker(Vec3 from, Quat rotation, float keepTime) {
    ShowStripMarker(kLineMarker, from, rotation, kLongestLine, keepTime);
}

void MonsterWeaponBase::ShowStripMarker(int markerId, Vec3 from, Quat rotation, float longest,
                                        float keepTime) {
    const Vec3 start = Flat(from) + kUp * kMarkerHeight;
    // The distance goes straight in as the z scale, so a wall 7 units away gives a scale of 7.
    // This takes a marker that is one unit long when unscaled.
    if (Entity* marker = EntityExtension::ShowEffect(markerId, keepTime, start, rotation))
        marker->GetNode().SetLocalScale({1, 1, DistanceToWall(start, rotation * kForward, longest)});
}

} // namespace Kavren
