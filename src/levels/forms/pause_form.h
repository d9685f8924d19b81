#pragma once

#include "shell/forms/ugui_form.h"

namespace Kavren {

struct PlayerData;

/// Lists the run's skills and the hero's numbers, and offers to go on or to give the run up.
class PauseForm final : public UGuiForm {
public:
    void Fill(const PlayerData& hero, const std::vector<int>& learnedSkillIds);
};

} // namespace Kavren
