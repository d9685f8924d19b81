#pragma once

#include "platform/framework/procedure.h"
#include "shell/forms/ui_extension.h"
#include "shell/procedures/game_manager.h"

namespace Kavren {

class GameOnForm;
class PauseForm;

/// One battle, and its only main loop: it opens the HUD, hands each frame to the game mode, and leads back to
/// the menu.
class ProcedureMain final : public Procedure {
public:
    /// Null outside a battle.
    static ProcedureMain* Current();

    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave() override;

    /// Opens a battle form with this procedure, or `userData`, unless the way back to the menu has begun.
    FormLogic* OpenForm(UIFormId id) { return OpenForm(id, this); }
    FormLogic* OpenForm(UIFormId id, FormData userData);
    /// The way out of a run, for the pause form and the results: freezes the battle under the loading form,
    /// plays the button sound, gives up the saved run, and changes scene half a second later.
    void GotoMenu();
    bool IsLeaving() const { return m_GotoMenu; }

    GameBase& Game() const { return *m_GameManager->m_CurrentGame; }
    SkillManagerBase& Skills() const { return *m_GameManager->m_CurrentSkillManager; }

    Handle<GameOnForm> m_GameOnForm;

private:
    void OnOpenUIFormSuccess(const OpenUIFormSuccessEvent& event);
    void FillPauseForm(PauseForm& form);

    std::unique_ptr<GameManager> m_GameManager;
    bool m_GotoMenu = false;
    float m_GotoMenuDelaySeconds = 0;
};

} // namespace Kavren
