/*
 * Fires the hero's volleys. Attack runs four layout methods, which work out positions and
 * directions around the muzzle from the bullet counts in the weapon data and pass them one by one
 * to the same spawning method. The counts are read at firing time, so a change to the data shows
 * from the next volley on.
 */
#include "battle/weapon/weapon.h"

#include "battle/entity/entity_extension.h"
#include "battle/hero/player_logic.h"
#include "battle/weapon/bullet_logic.h"
#include "platform/tween/tween.h"
#include "shell/assets/sound_extension.h"
#include "shell/game_entry.h"

namespace Kavren {

namespace {

/// The slant of each bullet on one side, by the number of them.
const std::vector<float> AngleArrayList[WeaponData::kMostBullets + 1] = {{}, {45}, {40, 50}, {30, 45, 60}};

/// Where bullet `index` of `count` lies in a row centred on 0.
float InRow(int index, int count, float spacing) {
    // Three bullets 0.5 apart lie at -0.5, 0 and 0.5; two lie at -0.25 and 0.25; one lies at 0.
    return spacing * static_cast<float>(index) - spacing / 2 * static_cast<float>(count - 1);
}

} // namespace

Weapon::Weapon(std::shared_ptr<WeaponData> data, PlayerLogic& self, Node& muzzle)
    : m_Self(self), bulletpoint(muzzle) {
    SetWeaponData(std::move(data));
}

void Weapon::SetWeaponData(std::shared_ptr<WeaponData> data) {
    _weaponData = std::move(data);
    // X and Y move the muzzle node itself; Z is applied later, as the distance from it at which
    // bullets appear.
    bulletpoint.SetLocalPosition({_weaponData->X, _weaponData->Y, 0});
}

void Weapon::Attack() {
    FireVolley();
    GameEntry::Event().Fire(UpdateShootTimeEvent{});
    if (_weaponData->ContinuousEjectable) {
        // Cleared first, so setting the flag once gives one extra volley. That volley uses
        // whatever weapon data is in place 0.1 seconds later and fires no shoot event.
        _weaponData->ContinuousEjectable = false;
        Tween::Delay(*this, 0.1f, [this] { FireVolley(); });
    }
}

void Weapon::FireVolley() {
    CreateBullet_Foward();
    CreateBullet_Bevel();
    CreateBullet_Back();
    CreateBullet_Horizontal();
    SoundExtension::PlaySound(_weaponData->BulletSoundId);
}

void Weapon::CreateBullet_Foward() {
    const int count = _weaponData->FrontBulletCount;
    for (int i = 0; i < count; ++i) {
        const Vec3 position = bulletpoint.TransformPoint({InRow(i, count, 0.5f), 0, _weaponData->Z});
        const Node* target = m_Self.m_FocusTarget.Get();
        // With a target, each bullet aims from its own place in the row, so the paths draw
        // together at the target instead of running parallel.
        CreateBullet_Interval(position, target ? Flat(target->Position() - position) : bulletpoint.Forward());
    }
}

void Weapon::CreateBullet_Bevel() {
    for (const float side : {1.f, -1.f}) {
        // The count is an index into the table, so it must stay from 0 to kMostBullets. A count of
        // 2 gives slants of 40 and 50 on both sides, four bullets in all.
        for (const float angle : AngleArrayList[_weaponData->BevelBulletCount]) {
            const Vec3 position = bulletpoint.TransformPoint(Heading(side * angle) * _weaponData->Z);
            CreateBullet_Interval(position, position - bulletpoint.Position());
        }
    }
}

void Weapon::CreateBullet_Back() {
    const int count = _weaponData->BackBulletCount;
    for (int i = 0; i < count; ++i)
        CreateBullet_Interval(bulletpoint.TransformPoint({InRow(i, count, 0.4f), 0, -_weaponData->Z}),
                              -bulletpoint.Forward());
}

void Weapon::CreateBullet_Horizontal() {
    const int count = _weaponData->HorizontalBulletCount;
    for (const float side : {1.f, -1.f})
        for (int i = 0; i < count; ++i)
            CreateBullet_Interval(
                bulletpoint.TransformPoint({side * _weaponData->Z, 0, InRow(i, count, 0.4f)}),
                side * bulletpoint.Right());
}

void Weapon::CreateBullet_Interval(Vec3 position, Vec3 direction) {
    const Quat rotation = LookRotation(direction, bulletpoint.Rotation());
    EntityExtension::ShowEffect(_weaponData->BulletShellId, 0.5f, position, rotation);
    EntityExtension::ShowBullet<BulletLogic>(
        BulletData::GetBulletData(_weaponData->BulletId, *_weaponData, position, rotation));
}

} // namespace Kavren
