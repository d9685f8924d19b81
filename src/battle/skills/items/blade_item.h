#pragma once

#include "battle/skills/items/skill_item_base.h"

namespace Kavren {

/// A blade in orbit around the hero. It cuts the first monster that it touches, and then rests for a moment.
class BladeItem : public SkillItemBase {
public:
    void OnShow(const std::shared_ptr<ShowData>& showData) override;

    /// Puts it on that side of the hero, given as a unit vector, with no trail from where it was.
    void ResetPosition(Vec3 side);

private:
    void Advance(float elapseSeconds, float) override;
    void Follow();

    Handle<Node> m_PlayerTransform;
    Vec3 dir{0};
    /// It is resting.
    bool HasHurtPlayer = false;
    float coolTime = 0;
};
struct Skill27Item final : BladeItem {};
struct Skill28Item final : BladeItem {};

} // namespace Kavren
