#pragma once

#include "platform/framework/form_system.h"
#include "platform/framework/procedure.h"

#include <memory>

namespace Kavren {

class MenuForm;

/// One visit to the main menu. Every model is built from the save when the menu form has opened, and dropped
/// when the menu is left.
class ProcedureMenu final : public Procedure {
public:
    ProcedureMenu();
    ~ProcedureMenu() override;

    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave() override;

    /// Covers the menu with the loading form and changes to the battle half a second later.
    void StartGame();

private:
    struct Managers;

    void OnOpenUIFormSuccess(const OpenUIFormSuccessEvent& event);
    void InitManagers();

    Handle<MenuForm> m_MenuForm;
    std::unique_ptr<Managers> m_Managers;
    bool m_StartGame = false;
    float m_CurrentDelay = 0;
};

} // namespace Kavren
