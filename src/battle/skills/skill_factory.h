#pragma once

#include "battle/skills/equipment/equip_skill.h"
#include "battle/skills/skill_base.h"

#include <string_view>

/// Both give null for a skill that does not exist.
namespace Kavren::SkillFactory {

/// A hero skill by its class name, such as "Skill7".
std::unique_ptr<SkillBase> Create(std::string_view _name);
std::unique_ptr<IEquipSkill> CreateEquipmentSkill(const EquipmentSkillData& rolled);

} // namespace Kavren::SkillFactory
