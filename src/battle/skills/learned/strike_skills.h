#pragma once

#include "battle/skills/learned/world_skill.h"

// The skills that strike when the hero has been shooting for long enough.
namespace Kavren {

/// A shower of meteors on the hero's target, or around the hero when it has none.
class Skill16 final : public ChargedSkill {
public:
    Skill16() : ChargedSkill(20) {}

    void UpdateSkill(float time) override;

private:
    void ReleaseSkill();

    float releasetimer = 0;
    float interval = 0;
};

/// An air strike. The planes and bombs are only for show: each bombing hits every monster in the room.
class Skill22 final : public ChargedSkill {
public:
    Skill22() : ChargedSkill(25) {}

    void UpdateSkill(float time) override;

private:
    void ShowPlanes(float time);
    void ReleaseSkill();

    float releasetimer = 0;
    float interval = 0;
    float planeinterval = 0;
    bool ShowedPlane = false;
};

/// Three grenades, lobbed in a fan.
class Skill24 final : public ChargedSkill {
public:
    Skill24() : ChargedSkill(20) {}

    void UpdateSkill(float) override;
};

/// Three mines, slid out in a fan. Those that are left stay behind with the room.
class Skill26 final : public ChargedSkill {
public:
    Skill26() : ChargedSkill(20) {}

    void UpdateSkill(float) override;
    void ClearSkillItems() override;

private:
    std::vector<Handle<SkillItemBase>> m_ItemList;
};

} // namespace Kavren
