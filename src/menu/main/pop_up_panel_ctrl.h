#pragma once

#include "platform/scene/component.h"

namespace Kavren {

class Button;
class ProcedureMenu;

/// Asks whether to continue the run that was cut off. It resumes in its own mode, and costs nothing.
class PopUpPanelCtrl final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Shows it.
    void OnInit(ProcedureMenu& procedure);

private:
    Button* m_ContinueButton = nullptr;
    Button* m_QuitButton = nullptr;
};

} // namespace Kavren
