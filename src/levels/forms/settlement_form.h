#pragma once

#include "shell/forms/ugui_form.h"

namespace Kavren {

/// The results of a chapter run.
class SettlementForm final : public UGuiForm {
public:
    void SetLeaderBoardText(float rate);
    void SetChapterText(int chapter);
};

} // namespace Kavren
