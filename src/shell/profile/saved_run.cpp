/*
 * Decides whether a saved run can be played on, by checking ids against the tables and numbers
 * against limits. CanBeContinued settles the chapter and the room first, then hands the hero, his
 * gun and his skills to the IsUsable overloads. One failed check refuses the whole run, and
 * nothing is corrected.
 */
#include "shell/profile/saved_run.h"

#include "battle/hero/player_animator.h"
#include "battle/hero/player_data.h"
#include "shell/tables/rows.h"

#include <algorithm>
#include <set>

namespace Kavren {

namespace {

// Far beyond any real run, and small enough that the products of the damage rules stay within 64 bits.
constexpr std::int64_t kMostStat = 2'000'000'000;
// Limits levels, counts, rates and the skills' values, as well as the endless room number.
constexpr int kMostCount = 100'000;

bool AllWithin(std::initializer_list<std::int64_t> values, std::int64_t least, std::int64_t most) {
    // Both limits are allowed, and the values are widened to 64 bits before they are compared.
    return std::all_of(values.begin(), values.end(),
                       [=](std::int64_t value) { return value >= least && value <= most; });
}

template <class Row>
bool HasRow(int id) {
    return GameEntry::Table<Row>().Find(id) != nullptr;
}

/// The monsters' attacks share the table, but have no model to show the hero with.
bool IsHeroGun(int id) {
    const DRWeapon* row = GameEntry::Table<DRWeapon>().Find(id);
    return row && row->ModelID > 0;
}

bool IsUsable(const WeaponData& gun) {
    return IsHeroGun(gun.WeaponID) && HasRow<DRSound>(gun.BulletSoundId) && HasRow<DREntity>(gun.BulletId) &&
           HasRow<DREntity>(gun.BulletShellId) && HasRow<DREntity>(gun.BulletHitId) &&
           AllWithin(
               {gun.FrontBulletCount, gun.BevelBulletCount, gun.BackBulletCount, gun.HorizontalBulletCount},
               0, WeaponData::kMostBullets);
}

bool IsUsable(const PlayerData& hero) {
    // The null test must stay ahead of the dereference, which && then skips for a hero without a
    // gun.
    return hero.m_TypeId == PlayerData::kTypeId && hero.m_WeaponData && IsUsable(*hero.m_WeaponData) &&
           IsHeroGun(hero.WeaponId) && AllWithin({hero.SkinID}, 0, PlayerAnimator::kSkinCount - 1) &&
           AllWithin({hero.HpValue, hero.maxHpValue, hero.NextExpNeeded}, 1, kMostStat) &&
           AllWithin({hero.BaseHpValue, hero.BaseAttackValue, hero.AttackValue, hero.TempTryGunAtkValue,
                      hero.TotalDamage, hero.ShieldMaxHpValue, hero.ShieldHpValue, hero.AngerExtraAtkValue,
                      hero.FullPowerExtraAtkValue, hero.FightMasterExtraAtkValue},
                     0, kMostStat) &&
           AllWithin({hero.Exp, hero.Level, hero.RebornCount, hero.TryNewGunLevel, hero.MoveSpeed,
                      hero.DodgeRate, hero.ShieldUpPre},
                     0, kMostCount) &&
           hero.BulletDamageFix > 0 && hero.BulletDamageFix <= 100;
}

bool IsUsable(const std::vector<SavedSkillData>& skills) {
    std::set<int> seen;
    return std::all_of(skills.begin(), skills.end(), [&](const SavedSkillData& skill) {
        // `insert` reports false for an id already seen, so skills 3, 5, 3 fail at the third. An
        // empty list passes.
        return HasRow<DRSkill>(skill.ID) && seen.insert(skill.ID).second &&
               AllWithin({skill.t, skill.lv, skill.curvalue}, 0, kMostCount);
    });
}

} // namespace

bool CanBeContinued(const TempGameData& run, GameMode mode) {
    const DRLevelData* chapter = GameEntry::Table<DRLevelData>().Find(run.GameChapter);
    if (!chapter || !run.TempPlayerData)
        return false;
    // Endless rooms count from 1 and ignore the chapter's length. Survival allows 0 up to and
    // including MaxLevel, so with a MaxLevel of 20, room 20 passes and 21 fails.
    const bool roomExists = mode == GameMode::Endless ? AllWithin({run.GameLevel}, 1, kMostCount)
                                                      : AllWithin({run.GameLevel}, 0, chapter->MaxLevel);
    return roomExists && AllWithin({run.GoldNum}, 0, kMostStat) && IsUsable(*run.TempPlayerData) &&
           IsUsable(run.TempSkillList);
}

} // namespace Kavren
