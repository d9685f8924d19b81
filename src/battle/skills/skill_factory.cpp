/*
 * Turns a skill's name or id into a new object. Both functions build on one template that holds a
 * list of classes and compares the wanted name with each of theirs, so the lists here decide which
 * skills can be made. A class left out of its list gives null, though everything still compiles.
 */
#include "battle/skills/skill_factory.h"

#include "battle/skills/equipment/equipment_skills.h"
#include "battle/skills/learned/blade_skills.h"
#include "battle/skills/learned/bullet_skills.h"
#include "battle/skills/learned/stat_skills.h"
#include "battle/skills/learned/strike_skills.h"
#include "battle/skills/learned/timed_skills.h"

namespace Kavren {

namespace {

/// Makes objects of the listed classes by their names.
template <class Base, class... Classes>
struct Registry {
    // The arguments are copied and not moved on, because the expansion below repeats them in one
    // constructor call for each listed class.
    template <class... Args>
    static std::unique_ptr<Base> Create(std::string_view name, Args... args) {
        // Stays null unless a name matches. The line below becomes one comparison for each class,
        // and `void()` gives the branch without a match the same type as `reset`.
        std::unique_ptr<Base> made;
        ((name == TypeName<Classes>() ? made.reset(new Classes(args...)) : void()), ...);
        return made;
    }
};

using HeroSkills = Registry<SkillBase, Skill1, Skill2, Skill3, Skill4, Skill5, Skill6, Skill7, Skill8, Skill9,
                            Skill10, Skill11, Skill12, Skill13, Skill14, Skill15, Skill16, Skill17, Skill18,
                            Skill19, Skill20, Skill21, Skill22, Skill23, Skill24, Skill25, Skill26, Skill27,
                            Skill28, Skill29, Skill30, Skill31>;

using EquipmentSkills = Registry<
    IEquipSkill, EquipmentSkill2101, EquipmentSkill2102, EquipmentSkill2201, EquipmentSkill3101,
    EquipmentSkill3102, EquipmentSkill3201, EquipmentSkill4101, EquipmentSkill4102, EquipmentSkill4201,
    EquipmentSkill5101, EquipmentSkill5102, EquipmentSkill5201, EquipmentSkill5202, EquipmentSkill6101,
    EquipmentSkill6102, EquipmentSkill6103, EquipmentSkill6104, EquipmentSkill6201, EquipmentSkill6202,
    EquipmentSkill6203, EquipmentSkill7101, EquipmentSkill7102, EquipmentSkill7103, EquipmentSkill7104,
    EquipmentSkill7201, EquipmentSkill7202, EquipmentSkill7203, EquipmentSkill8101, EquipmentSkill8102,
    EquipmentSkill8103, EquipmentSkill8104, EquipmentSkill8201, EquipmentSkill8202>;

} // namespace

std::unique_ptr<SkillBase> SkillFactory::Create(std::string_view _name) {
    return HeroSkills::Create(_name);
}

std::unique_ptr<IEquipSkill> SkillFactory::CreateEquipmentSkill(const EquipmentSkillData& rolled) {
    // SkillId 2101 becomes the name "EquipmentSkill2101", and the rolled BaseValue goes to the
    // constructor.
    return EquipmentSkills::Create("EquipmentSkill" + std::to_string(rolled.SkillId), rolled.BaseValue);
}

} // namespace Kavren
