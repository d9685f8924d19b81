#pragma once

#include "battle/skills/items/skill_item_base.h"

namespace Kavren {

/// A meteor. It falls straight down and bursts on the first monster, wall or floor under it.
class Skill16Item final : public SkillItemBase {
public:
    static constexpr int kFallSound = 10038;

    void OnShow(const std::shared_ptr<ShowData>& showData) override;

private:
    void Advance(float, float) override;
    void HandleResult(Vec3 position);
};

/// A grenade. It arcs towards its target and hurts only a monster that it flies into.
class Skill24Item final : public SkillItemBase {
public:
    void OnShow(const std::shared_ptr<ShowData>& showData) override;

private:
    void Advance(float, float) override;
    void Fly();
    void HandleResult(Vec3 position);

    float distanceToTarget = 0;
};

/// A mine. It slides to its target, is armed there, and goes off under the first monster or when its time is
/// up.
class Skill26Item final : public SkillItemBase {
public:
    void OnShow(const std::shared_ptr<ShowData>& showData) override;

private:
    void Advance(float, float realElapseSeconds) override;
    void HandleResult();

    bool b_StartToDetect = false;
    float m_currentTime = 0;
};

} // namespace Kavren
