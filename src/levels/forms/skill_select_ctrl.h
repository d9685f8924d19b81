#pragma once

#include "shell/forms/ui_base.h"

#include <functional>
#include <string>
#include <vector>

namespace Kavren {

class SkillUiBase;

/// One reel of the skill choice. Its three cards roll upward by frames, whatever the time scale, and it takes
/// no tap until it has stopped on the first of them.
class SkillSelectCtrl final : public UIBase {
public:
    void Update() override;

    /// Starts it, also while it is still spinning. `rollCount` is a multiple of the number of cards.
    void Init(const std::vector<int>& skillIds, int rollCount,
              const std::vector<std::vector<std::string>>& values, std::function<void()> onPick);

private:
    void Stop();

    std::vector<SkillUiBase*> skillItemList;
    /// The cards that have yet to leave at the top.
    int m_RollCount = 0;
};

} // namespace Kavren
