#pragma once

#include "battle/skills/skill_manager_base.h"

namespace Kavren {

/// The skills of a chapter run: three are offered at each level-up, and the quiz may grant more.
class SkillManager final : public SkillManagerBase {
public:
    SkillManager();

    /// Three ids, which may repeat.
    std::vector<int> GetRandomSkillList_First() const;
    std::vector<int> GetRandomSkillList_Refresh() const;
    /// Three different ids of any kind, to decorate a spinning reel.
    static std::vector<int> Get3RandomSkillIdList();

private:
    std::vector<int> DrawOffer(bool isRefresh) const;
};

/// The skills of an endless run: several are picked at once from nine cards.
class EndlessSkillManager final : public SkillManagerBase {
public:
    EndlessSkillManager() : SkillManagerBase("EndlessLearnedSkillPool") {}

    /// All different, and fewer than nine only when no more are below their limits.
    std::vector<int> Get9RandomSkillIdList() const;
};

} // namespace Kavren
