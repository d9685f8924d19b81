/*
 * Holds the rows of the battle tables as plain structs of defaulted fields, each with the name of
 * its table. `Columns` hands a row's fields one after another to a visitor, as a column name and a
 * reference, so one list serves both writing a row out and filling one in. `ForEachTable` in
 * rows.h makes a blank row of each struct and passes it on, and a struct takes part in that walk
 * only if it is named there. The structs themselves check no ranges.
 */
#pragma once

#include <string>

namespace Kavren {

/// A kind of monster that a room can spawn. Rows 1 to N.
struct DRMonster {
    // Static, so template code can reach the name from the row type alone, and it is not one of
    // the columns.
    static constexpr const char* kTable = "Monster";

    // The defaults matter: a blank row made by `ForEachTable` has defined values before a visitor
    // touches it.
    int Id = 0;
    int PrefabId = 0; ///< The monster type, which selects template and behaviour.
    int Hp = 0;
    float Speed = 0;
    float BodyScale = 0;
    int WeaponID = 0;
    int Boss = 0; ///< 0 regular, 1 boss, 2 elite.
    int AttackRangeType = 0;
    int BodyAttack = 0;
    float BackRatio = 0;
    float Weightiness = 0;
    float AttackAreaDistance = 0;
    int DeadSoundId = 0;
    int HitSoundId = 0;
    // Same convention as `ToolUtility::GetSkillIDs`: from "3 5 8" a count of 2 gives two different
    // ids, while 0 gives 3, 5, 8 in that order.
    int Flag = 0;                ///< How many of MonsterSkillIDs to draw; 0 takes all.
    std::string MonsterSkillIDs; ///< Separated by single spaces.

    // `v` must accept int, float and std::string members. They arrive as references to the row's
    // own fields, so a visitor can store into them. A new field needs a line here too, or no
    // visitor will see it.
    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("PrefabId", PrefabId);
        v("Hp", Hp);
        v("Speed", Speed);
        v("BodyScale", BodyScale);
        v("WeaponID", WeaponID);
        v("Boss", Boss);
        v("AttackRangeType", AttackRangeType);
        v("BodyAttack", BodyAttack);
        v("BackRatio", BackRatio);
        v("Weightiness", Weightiness);
        v("AttackAreaDistance", AttackAreaDistance);
        v("DeadSoundId", DeadSoundId);
        v("HitSoundId", HitSoundId);
        v("Flag", Flag);
        v("MonsterSkillIDs", MonsterSkillIDs);
    }
};

/// A gun of the hero, or the attack of a monster.
struct DRWeapon {
    static constexpr const char* kTable = "Weapon";

    int Id = 0;
    float X = 0;
    float Y = 0;
    float Z = 0;
    int ModelID = 0;
    int Damage = 0;
    int BulletShellId = 0;
    int BulletId = 0;
    int BulletHitId = 0;
    float BulletSpeed = 0;
    float AttackInterval = 0;
    float DamageFix = 0;
    int BulletSoundId = 0;

    template <class V>
    void Columns(V& v) {
        // The order of these calls sets the column order, not the order of the members above.
        v("Id", Id);
        v("X", X);
        v("Y", Y);
        v("Z", Z);
        v("ModelID", ModelID);
        v("Damage", Damage);
        v("BulletShellId", BulletShellId);
        v("BulletId", BulletId);
        v("BulletHitId", BulletHitId);
        v("BulletSpeed", BulletSpeed);
        v("AttackInterval", AttackInterval);
        v("DamageFix", DamageFix);
        v("BulletSoundId", BulletSoundId);
    }
};

/// The hero's default effects.
struct DRPlayer {
    static constexpr const char* kTable = "Player";

    int Id = 0;
    int BulletShellEffectId = 0;
    int DeadEffectId = 0;
    int BulletId = 0;
    int BulletHitId = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("BulletShellEffectId", BulletShellEffectId);
        v("DeadEffectId", DeadEffectId);
        v("BulletId", BulletId);
        v("BulletHitId", BulletHitId);
    }
};

/// A skill that the hero can learn during a run. Rows 1 to N.
struct DRSkill {
    static constexpr const char* kTable = "Skill";

    int Id = 0;
    std::string Title; ///< A dictionary key.
    std::string Icon;
    std::string Code;
    // The member's type selects how a visitor treats the column, so changing float to int here
    // alters the column without any edit in `Columns`.
    float ValueBase = 0;
    float ValueUpGradeBase = 0;
    float ValueUpGradeExtra = 0;
    int CanDouble = 0;
    int NoReselect = 0;
    int LimitTime = 0;
    std::string DescriptionInGame;
    int UnlockLevel = 0;
    std::string ItemAssetName;
    int SoundId = 0;
    int HitEffectId = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("Title", Title);
        v("Icon", Icon);
        v("Code", Code);
        v("ValueBase", ValueBase);
        v("ValueUpGradeBase", ValueUpGradeBase);
        v("ValueUpGradeExtra", ValueUpGradeExtra);
        v("CanDouble", CanDouble);
        v("NoReselect", NoReselect);
        v("LimitTime", LimitTime);
        v("DescriptionInGame", DescriptionInGame);
        v("UnlockLevel", UnlockLevel);
        v("ItemAssetName", ItemAssetName);
        v("SoundId", SoundId);
        v("HitEffectId", HitEffectId);
    }
};

} // namespace Kavren
