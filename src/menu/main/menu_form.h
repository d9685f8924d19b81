#pragma once

#include "shell/forms/ugui_form.h"

namespace Kavren {

/// The main menu between runs.
class MenuForm final : public UGuiForm {
public:
    /// Offers to continue an interrupted run, if there is one.
    void CreatePopUpPanel();
};

} // namespace Kavren
