/*
 * Gives each skill id a type of its own, built from the one rolled float. The behaviour is all in
 * the families; a struct here only forwards the constructor or fills in the arguments in which its
 * id differs. The separate types matter even where the bodies look alike, because
 * OnHitSkill::Begin compares exact classes to decide which skills share a value. Merging two ids
 * of an on-hit family would make the second act with the first one's number.
 */
#pragma once

#include "battle/skills/equipment/equipment_families.h"

// One class for each row of the EquipmentSkill table that a helmet, an armor or a weapon can hold.
namespace Kavren {

// clang-format off
struct EquipmentSkill2101 : KillGrowth { using KillGrowth::KillGrowth; };
struct EquipmentSkill3101 : KillGrowth { using KillGrowth::KillGrowth; };
struct EquipmentSkill4101 : KillGrowth { using KillGrowth::KillGrowth; };
struct EquipmentSkill5101 : KillGrowth { using KillGrowth::KillGrowth; };
struct EquipmentSkill6103 : KillGrowth { using KillGrowth::KillGrowth; };
struct EquipmentSkill7104 : KillGrowth { using KillGrowth::KillGrowth; };
// Passing false keeps a gain that rounds to 0 from being announced, as with a base HP of 40; the
// other kill skills show it.
struct EquipmentSkill8101 : KillGrowth { explicit EquipmentSkill8101(float v) : KillGrowth(v, false) {} };

struct EquipmentSkill2102 : CritGrowth { using CritGrowth::CritGrowth; };
struct EquipmentSkill3102 : CritGrowth { using CritGrowth::CritGrowth; };
struct EquipmentSkill4102 : CritGrowth { using CritGrowth::CritGrowth; };
struct EquipmentSkill5102 : CritGrowth { using CritGrowth::CritGrowth; };
struct EquipmentSkill6102 : CritGrowth { using CritGrowth::CritGrowth; };
struct EquipmentSkill7102 : CritGrowth { using CritGrowth::CritGrowth; };
struct EquipmentSkill8103 : CritGrowth { using CritGrowth::CritGrowth; };

// A threshold of 30 replaces the default 40, so it heals less often than the rest of its family.
struct EquipmentSkill4201 : VolleyHeal { explicit EquipmentSkill4201(float v) : VolleyHeal(v, 30) {} };
struct EquipmentSkill5202 : VolleyHeal { using VolleyHeal::VolleyHeal; };
struct EquipmentSkill6201 : VolleyHeal { using VolleyHeal::VolleyHeal; };
struct EquipmentSkill7202 : VolleyHeal { using VolleyHeal::VolleyHeal; };
struct EquipmentSkill8202 : VolleyHeal { using VolleyHeal::VolleyHeal; };

struct EquipmentSkill5201 : CritStrike { using CritStrike::CritStrike; };
struct EquipmentSkill6203 : CritStrike { using CritStrike::CritStrike; };
struct EquipmentSkill7203 : CritStrike { using CritStrike::CritStrike; };
struct EquipmentSkill8201 : CritStrike { using CritStrike::CritStrike; };

// Each burn passes its own id as the buff id, so that burns from different skills can run on one
// monster together. Burn's constructor is protected, hence the written-out constructors.
struct EquipmentSkill3201 : Burn { explicit EquipmentSkill3201(float v) : Burn(v, 3201) {} };
struct EquipmentSkill6202 : Burn { explicit EquipmentSkill6202(float v) : Burn(v, 6202) {} };
struct EquipmentSkill7201 : Burn { explicit EquipmentSkill7201(float v) : Burn(v, 7201) {} };

// Both write the hero's DodgeRate on each update, so if both are worn the one updated last
// decides.
struct EquipmentSkill6104 : LowHpDodge { using LowHpDodge::LowHpDodge; };
struct EquipmentSkill7103 : LowHpDodge { using LowHpDodge::LowHpDodge; };

struct EquipmentSkill6101 : ExtraLifesteal { using ExtraLifesteal::ExtraLifesteal; };
struct EquipmentSkill7101 : ExtraLifesteal { using ExtraLifesteal::ExtraLifesteal; };

struct EquipmentSkill2201 : ChargedCrit { using ChargedCrit::ChargedCrit; };
// The rolled value is accepted like the others' but has no effect.
struct EquipmentSkill8102 : LastStand { using LastStand::LastStand; };
struct EquipmentSkill8104 : Weaken { using Weaken::Weaken; };
// clang-format on

} // namespace Kavren
