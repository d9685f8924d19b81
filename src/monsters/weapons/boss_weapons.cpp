/*
 * Gives the boss weapons their attack patterns: fans, rings, bursts, falling objects and summons.
 * Patterns that aim in advance take two steps: SavePlayerUnitPosition stores spots or a rotation,
 * and the marker and the attack then both read them, so the blow falls where the warning was. Each
 * save replaces the one before, so none may come between a warning and its attack. Volleys spread
 * over time are queued in sequences tied to the weapon.
 */
#include "monsters/weapons/boss_weapons.h"

#include "battle/entity/entity_extension.h"
#include "monsters/ai/ai_base.h"
#include "monsters/bullets/falling_bullets.h"
#include "monsters/bullets/flying_bullets.h"
#include "monsters/bullets/returning_bullets.h"
#include "monsters/bullets/standing_bullets.h"
#include "monsters/monster_logic.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "shell/assets/sound_extension.h"

#include <algorithm>
#include <array>

namespace Kavren {

namespace {

// Rows of the Entity table.
constexpr int kThistleTrap = 20016;
constexpr int kShockWave = 20032;
constexpr int kStone = 20033;
constexpr int kDashHalo = 20034;
constexpr int kMissile = 20043;
constexpr int kCleaver = 20051;
constexpr int kHook = 20052;
constexpr int kChopHit = 30003;
constexpr int kStoneMarker = 40012;
constexpr int kRectMarker = 40015;

constexpr int kSeedSound = 10016;
constexpr int kStrikeSound = 10043;
constexpr int kBurstSound = 10053;
constexpr int kTrapSound = 10057;
constexpr int kStoneSound = 10058;
constexpr int kDashSound = 10059;
constexpr int kShockWaveSound = 10060;

constexpr float kVolleyInterval = 0.25f;
constexpr int kTrapCount = 8;
/// How far the shock wave gets. The dash and its closing blow reach nearly as far.
constexpr float kShockWaveLength = 8.6f;
/// The rows of the Monster table that the Queen summons.
constexpr std::array kSummons{13, 29, 30, 32, 13};

/// For a hero too far from the part of the room where traps grow, they line its nearest edge.
Vec3 DrawTrapSpot(Vec3 hero) {
    // Limits the search, which could otherwise go on for ever when no spot in the area lies within
    // 2 units of the hero.
    constexpr int kMostDraws = 100;
    Vec3 spot{0};
    for (int draw = 0; draw < kMostDraws; ++draw) {
        spot = {Random::Engine().Range(-3.5f, 3.5f), 0, static_cast<float>(Random::Engine().Range(3, 14))};
        if (distance(spot, hero) <= 2)
            return spot;
    }
    // Keeps the last x drawn and takes the hero's depth, held between 3 and 13: a hero at z = 1
    // gets his trap at z = 3.
    return {spot.x, 0, std::clamp(hero.z, 3.f, 13.f)};
}

/// The next spot inside the room on a circle around the hero, going on from `degrees`.
Vec3 GetStonesPosition(const Node& hero, int& degrees) {
    // The angle belongs to the caller, so successive calls go on round the circle. If one call
    // settles on 10 degrees, the next begins with 20, and 350 is the last angle tried.
    while (degrees < 350) {
        degrees += 10;
        // The offset is in the hero's local space, so the circle turns with him.
        const Vec3 spot = hero.TransformPoint(Heading(static_cast<float>(degrees)) * 2.f);
        if (std::abs(spot.x) < 3 && spot.z > 3 && spot.z < 13)
            return spot;
    }
    // No angle is left, so the stone goes close beside the hero without a test against the room.
    // Later calls with the same `degrees` end up here too.
    return hero.Position() + Vec3{0.5f, 0, 0.5f};
}

} // namespace

// The body is visible to this source file alone, so a boss weapon defined elsewhere could not
// instantiate it.
template <class Bullet>
Bullet* BossWeapon::CreateBullet(int typeId, Vec3 position, Quat rotation) const {
    return EntityExtension::ShowBullet<Bullet>(
        BulletData::GetBulletData(typeId, *_weaponData, position, rotation, _Self->Id()));
}

template <class Bullet>
void BossWeapon::FireFan(int typeId, int soundId, std::initializer_list<float> angles) const {
    // Played once for the whole fan, however many angles it has.
    SoundExtension::PlaySound(soundId);
    for (const float degrees : angles)
        CreateBullet<Bullet>(typeId, bulletpoint->Position(), FanRotation(degrees));
}

void BossWeapon::MarkSpots(int markerId) const {
    for (const Vec3 spot : m_Spots)
        EntityExtension::ShowEffect(markerId, kMarkerTime, spot);
}

void Weapon5001::SavePlayerUnitPosition() {
    m_Spots.resize(kTrapCount);
    for (Vec3& spot : m_Spots)
        spot = DrawTrapSpot(HeroPosition());
}

void Weapon5001::FireSeeds(std::initializer_list<float> angles) const {
    FireFan<Bullet5001>(_weaponData->BulletId, kSeedSound, angles);
}

void Weapon5001::Attack() {
    // The steps narrow from 30 to 10 degrees toward the middle, so the seeds lie closest straight
    // ahead.
    FireSeeds({-60, -30, -10, 0, 10, 30, 60});
}

void Weapon5001::Attack2() {
    SoundExtension::PlaySound(kTrapSound);
    for (const Vec3 spot : m_Spots)
        CreateBullet<Bullet5001_1>(kThistleTrap, {spot.x, -0.5f, spot.z});
}

void Weapon5001::Attack3() {
    // Not evenly spaced: on either side no seed leaves between 60 and 120 degrees.
    FireSeeds({-180, -150, -120, -60, -45, -30, 0, 30, 45, 60, 120, 150});
}

void Weapon5001::Attack4() {
    // Each volley is shifted against the one before. A hero at 15 degrees stands between two seeds
    // of the first volley, but in the path of the second, a quarter of a second later.
    Sequence volleys(*this);
    volleys.Call([this] { FireSeeds({-90, -60, -30, 0, 30, 60, 90}); });
    volleys.Wait(kVolleyInterval).Call([this] { FireSeeds({-75, -45, -15, 0, 75, 45, 15}); });
    volleys.Wait(kVolleyInterval).Call([this] { FireSeeds({-80, -50, -20, 80, 50, 20}); });
}

void Weapon5002::SavePlayerUnitPosition() {
    // The first stone is aimed at the hero himself, and the draw below adds others around him: a
    // draw of 2 makes three spots in all.
    m_Spots = {HeroPosition()};
    // Shared by the calls below, so that each stone starts its search past the angle of the last.
    int degrees = 0;
    for (int more = Random::Engine().Range(0, 3); more > 0; --more)
        m_Spots.push_back(GetStonesPosition(_Self->m_AI->PlayerUnit(), degrees));
}

void Weapon5002::CreateCircleWarnning() {
    MarkSpots(kStoneMarker);
}

void Weapon5002::CreateRectWarnning() {
    // Does not use the stored spots: the strip starts at the boss and follows his present facing.
    ShowStripMarker(kRectMarker, _Self->Position(), _Self->GetNode().Rotation(), kShockWaveLength,
                    kMarkerTime);
}

void Weapon5002::Attack(ActorEntity&) {
    SoundExtension::PlaySound(kStrikeSound);
    // The blow has already landed, so the damage is settled with no further test of reach.
    DamageSettlement();
}

void Weapon5002::Attack1() {
    SoundExtension::PlaySound(kStoneSound);
    for (const Vec3 spot : m_Spots)
        CreateBullet<Bullet5002>(kStone, spot);
}

void Weapon5002::Attack2() {
    SoundExtension::PlaySound(kDashSound);
    // Made a child of the boss so that it moves along with him. No halo may come back, hence the
    // test.
    if (Entity* halo = EntityExtension::ShowEffect(kDashHalo, 0.5f, kZero))
        halo->GetNode().SetParent(_Self->GetNode());
}

void Weapon5002::Attack3() {
    SoundExtension::PlaySound(kShockWaveSound);
    ShowAtkEffect(kShockWave, 4);
}

void Weapon5003::CreateWarnning() {
    // Shares the saved rotation with the hook in Attack2, so the hook flies in the direction shown
    // even if the boss turns meanwhile.
    ShowLineMarker(_Self->Position(), q, kMarkerTime);
}

void Weapon5003::Attack(ActorEntity& target) {
    SoundExtension::PlaySound(kStrikeSound);
    EntityExtension::ShowEffect(kChopHit, 0.5f, target.Position() + kUp * 0.5f);
    DamageSettlement();
}

void Weapon5003::Attack2() {
    CreateBullet<Bullet5003>(kHook, bulletpoint->Position(), q);
}

void Weapon5003::Attack3() {
    FireFan<Bullet5003_1>(kCleaver, _weaponData->BulletHitSoundId, {-45, 0, 45});
}

void Weapon5003::Attack4() {
    const auto shoot = [this] {
        // The angle is drawn as each cleaver is thrown, not when the burst is queued.
        FireFan<Bullet5003_1>(kCleaver, kBurstSound, {static_cast<float>(Random::Engine().Range(-5, 5))});
    };
    Sequence burst(*this);
    // A draw of 4 throws cleavers at 0, 0.25, 0.5 and 0.75 seconds.
    for (int left = Random::Engine().Range(3, 6); left > 0; --left)
        burst.Call(shoot).Wait(kVolleyInterval);
}

void Weapon5003::Attack5() {
    FireFan<Bullet5003_1>(kCleaver, _weaponData->BulletHitSoundId, {0, 45, 90, 135, 180, 225, 270, 315});
}

void Weapon5004::SavePlayerUnitPosition() {
    // Sized by the list of summons, which keeps the index that Attack uses for both within range.
    m_Spots.resize(kSummons.size());
    for (Vec3& spot : m_Spots)
        spot = MonsterLogic::GetRamdonPosition();
}

void Weapon5004::Attack() {
    // She is about to be removed, and her wave would be over before the summons were counted.
    if (_Self->IsDead())
        return;
    // A copy, so the mark goes to the newcomers and not to the Queen, while they inherit her HP
    // and attack factors.
    MonsterSpawn spawn = _Self->m_MonsterData->Spawn;
    spawn.Summoned = true;
    // Before the first save there are no spots, and nothing is summoned.
    for (std::size_t i = 0; i < m_Spots.size(); ++i)
        EntityExtension::ShowMonster(kSummons[i], m_Spots[i], spawn);
}

void Weapon5004::Attack1() {
    // Starts 20 units above each spot, tipped from level to vertical.
    for (const Vec3 spot : m_Spots)
        CreateBullet<Bullet5004>(kMissile, spot + kUp * 20.f, Euler({90, 0, 0}));
}

} // namespace Kavren
