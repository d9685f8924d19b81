#pragma once

#include "battle/skills/skill_base.h"

namespace Kavren {

/// The three seconds of invincibility after a revival or a last stand. It is updated with the hero's skills
/// but stands for none of them.
class SkillInvincible final : public SkillBase {
public:
    static void Grant(PlayerLogic& hero);

    void UpdateSkill(float time) override;

private:
    float releasetimer = 0;
    bool ReleaseDone = false;
};

} // namespace Kavren
