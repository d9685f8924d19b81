#pragma once

#include "monsters/bullets/bullet_effect.h"
#include "monsters/weapons/monster_weapon_base.h"

namespace Kavren {

// These only release their skills.
struct Weapon3004 : MonsterWeaponBase {};
struct Weapon3005 : MonsterWeaponBase {};
struct Weapon3006 : MonsterWeaponBase {};
struct Weapon3013 : MonsterWeaponBase {};
struct Weapon4002 : MonsterWeaponBase {};
struct Weapon4003 : MonsterWeaponBase {};
struct Weapon4004 : MonsterWeaponBase {};
struct Weapon4005 : MonsterWeaponBase {};
struct Weapon4006 : MonsterWeaponBase {};
struct Weapon4009 : MonsterWeaponBase {};
struct Weapon4011 : MonsterWeaponBase {};
struct Weapon4012 : MonsterWeaponBase {};
struct Weapon4014 : MonsterWeaponBase {};
struct Weapon4016 : MonsterWeaponBase {};
struct Weapon4018 : MonsterWeaponBase {};

/// Shows and sounds each blow on the hero. The damage is the skill's.
class MeleeWeapon : public MonsterWeaponBase {
public:
    void Attack(ActorEntity& target) override;

protected:
    explicit MeleeWeapon(float effectHeight) : m_EffectHeight(effectHeight) {}

private:
    float m_EffectHeight;
};

// clang-format off
struct Weapon3001 : MeleeWeapon { Weapon3001() : MeleeWeapon(1) {} };
struct Weapon3002 : MeleeWeapon { Weapon3002() : MeleeWeapon(0) {} };
struct Weapon3003 : MeleeWeapon { Weapon3003() : MeleeWeapon(1) {} };
struct Weapon4001 : MeleeWeapon { Weapon4001() : MeleeWeapon(1) {} };
struct Weapon4008 : MeleeWeapon { Weapon4008() : MeleeWeapon(1) {} };
struct Weapon4013 : MeleeWeapon { Weapon4013() : MeleeWeapon(0) {} };
struct Weapon4015 : MeleeWeapon { Weapon4015() : MeleeWeapon(0) {} };
// clang-format on

/// Lobs at where the hero stands.
class Weapon3012 final : public MonsterWeaponBase {
public:
    void Attack() override { ReleaseAttackSkill({.Target = HeroPosition()}); }
};

/// Marks a line, and keeps to it when it fires.
class WarnedWeapon : public MonsterWeaponBase {
public:
    void SavePlayerUnitPosition() override { q = RotationToHero(); }
    void CreateWarnning() override;
    void Attack() override;

protected:
    explicit WarnedWeapon(float markerTime) : m_MarkerTime(markerTime) {}

private:
    float m_MarkerTime;
    Quat q = kIdentity;
};

// clang-format off
struct Weapon4007 : WarnedWeapon { Weapon4007() : WarnedWeapon(1.5f) {} };
struct Weapon4010 : WarnedWeapon { Weapon4010() : WarnedWeapon(1.25f) {} };
// clang-format on

/// The mortar. Its marker stays until the shell lands or the monster goes.
class Weapon4017 final : public MonsterWeaponBase {
public:
    void OnUnInit() override;
    void SavePlayerUnitPosition() override { playerUnitPos = Flat(HeroPosition()); }
    void CreateCircleWarnning() override;
    void Attack() override { ReleaseAttackSkill({.Target = playerUnitPos, .Marker = m_CurrentBEffect}); }

private:
    Vec3 playerUnitPos{0};
    Handle<Bullet4017Effect> m_CurrentBEffect;
};

/// The turret. It narrows a fan of three to the lines that it has marked.
class Weapon4019 final : public MonsterWeaponBase {
public:
    void CreateLineWarnning() override;
    void Attack() override { ReleaseAttackSkill({.FanAngle = kLineAngle}); }

private:
    static constexpr float kLineAngle = 30;
};

} // namespace Kavren
