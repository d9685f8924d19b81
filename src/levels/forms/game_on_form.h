#pragma once

#include "shell/forms/ugui_form.h"

namespace Kavren {

struct PlayerData;

/// The HUD, which stays open over the whole battle.
class GameOnForm final : public UGuiForm {
public:
    void InitPlayerStatusBar(const PlayerData& data);
    void SetUIForEndlessMode();
};

} // namespace Kavren
