/*
 * Checks the monster, weapon and skill tables, mainly that the ids and names in their rows lead to
 * something that exists. CheckBattleTables first checks the ids of monsters and skills, then hands
 * each row to the function for its table. Faults gather in Content, so a bad row does not keep
 * later ones from being checked.
 */
#include "verify/checks.h"

#include <algorithm>

#include <fmt/core.h>

namespace Kavren::Bake {

namespace {

/// The one monster skill that fires nothing.
constexpr int kStrikeSkill = 1;
// Monster skills are numbered from 1 up to and including this.
constexpr int kLastMonsterSkill = 10;

void CheckMonster(Content& content, const SourceRow<DRMonster>& row) {
    content.NeedAsset({row.at, "PrefabId"}, fmt::format("Entities/Monster/{}.json", row.PrefabId));
    content.Need({row.at, "Boss"}, row.Boss >= 0 && row.Boss <= 2, "must be 0, 1 or 2");
    content.NeedRowUnlessZero<DRSound>({row.at, "DeadSoundId"}, row.DeadSoundId);
    content.NeedRowUnlessZero<DRSound>({row.at, "HitSoundId"}, row.HitSoundId);

    // Null when there is no such weapon, which the test of the bullets below allows for.
    const DRWeapon* weapon = content.NeedRow<DRWeapon>({row.at, "WeaponID"}, row.WeaponID);
    const Cell skills{row.at, "MonsterSkillIDs"};
    // Flag sets how many skills are needed, with at least one: a Flag of 0 needs 1 entry, a Flag
    // of 3 needs 3.
    for (const int skill : content.NeedList<int>(skills, row.MonsterSkillIDs, std::max(row.Flag, 1))) {
        content.Need(skills, skill >= 1 && skill <= kLastMonsterSkill,
                     fmt::format("there is no monster skill {}", skill));
        // Skill 4 with a weapon whose BulletId is 0 is a fault, while skill 1 passes with any
        // weapon. A missing weapon passes too, as it has already been looked up above.
        content.Need(
            skills, skill == kStrikeSkill || !weapon || weapon->BulletId != 0,
            fmt::format("skill {} fires bullets, but weapon {} has no BulletId", skill, row.WeaponID));
    }
}

// Each of these ids may be 0, for a weapon that has no such effect or sound.
void CheckWeapon(Content& content, const SourceRow<DRWeapon>& row) {
    content.NeedRowUnlessZero<DREntity>({row.at, "BulletShellId"}, row.BulletShellId);
    content.NeedRowUnlessZero<DREntity>({row.at, "BulletId"}, row.BulletId);
    content.NeedRowUnlessZero<DREntity>({row.at, "BulletHitId"}, row.BulletHitId);
    content.NeedRowUnlessZero<DRSound>({row.at, "BulletSoundId"}, row.BulletSoundId);
}

void CheckSkill(Content& content, const SourceRow<DRSkill>& row) {
    content.NeedKey({row.at, "Title"}, row.Title);
    content.NeedKey({row.at, "DescriptionInGame"}, row.DescriptionInGame);
    // Allows up to two '$' in the text. A missing key adds no second fault here, since the check
    // above reports it.
    content.NeedMarks(row.DescriptionInGame, '$', 0, 2);
    // An empty name and "0" both mean that the skill has no item.
    if (!row.ItemAssetName.empty() && row.ItemAssetName != "0")
        content.NeedAsset({row.at, "ItemAssetName"}, "Entities/Skill/" + row.ItemAssetName + ".json");
    content.NeedRowUnlessZero<DRSound>({row.at, "SoundId"}, row.SoundId);
    content.NeedRowUnlessZero<DREntity>({row.at, "HitEffectId"}, row.HitEffectId);
}

} // namespace

void CheckBattleTables(Content& content) {
    content.NeedIdsFromOne<DRMonster>();
    content.NeedIdsFromOne<DRSkill>();
    for (const auto& [id, row] : content.Table<DRMonster>())
        CheckMonster(content, row);
    for (const auto& [id, row] : content.Table<DRWeapon>())
        CheckWeapon(content, row);
    for (const auto& [id, row] : content.Table<DRSkill>())
        CheckSkill(content, row);
}

} // namespace Kavren::Bake
