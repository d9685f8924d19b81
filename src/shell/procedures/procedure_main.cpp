/*
 * Runs one battle from entry to the return to the menu. Entry creates the game manager and opens
 * the HUD, and the game is initialized only when the HUD reports that it is open. GotoMenu then
 * stops the game's updates, and after a short delay the scene change begins.
 */
#include "shell/procedures/procedure_main.h"

#include "battle/battle_manager.h"
#include "battle/hero/player_logic.h"
#include "battle/skills/skill_manager_base.h"
#include "levels/forms/game_on_form.h"
#include "levels/forms/pause_form.h"
#include "levels/game/game_base.h"
#include "platform/core/time.h"
#include "shell/assets/sound_extension.h"
#include "shell/forms/loading_form.h"
#include "shell/procedures/procedure_change_scene.h"

namespace Kavren {

namespace {
constexpr float GameOverDelayedSeconds = 0.5f;
}

ProcedureMain* ProcedureMain::Current() {
    return dynamic_cast<ProcedureMain*>(GameEntry::Procedure().Current());
}

void ProcedureMain::OnEnter() {
    // Left set from an earlier exit, this flag would make OpenForm refuse the HUD below.
    m_GotoMenu = false;
    m_GotoMenuDelaySeconds = 0;
    GameEntry::Event().Subscribe(this, &ProcedureMain::OnOpenUIFormSuccess);
    m_GameManager = std::make_unique<GameManager>(*this, ProfileReader::CurrentGameMode());
    OpenForm(UIFormId::GameOnForm);
}

void ProcedureMain::OnUpdate(float elapseSeconds, float) {
    if (!m_GotoMenu) {
        Game().Update();
        return;
    }
    // The game no longer updates here; only the half-second delay runs before the scene changes.
    m_GotoMenuDelaySeconds += elapseSeconds;
    if (m_GotoMenuDelaySeconds >= GameOverDelayedSeconds) {
        GameEntry::DataNode().Set(ProcedureChangeScene::NextSceneName, "Menu");
        ChangeState<ProcedureChangeScene>();
    }
}

void ProcedureMain::OnLeave() {
    Game().Shutdown();
    // The loading form stays open to cover the scene change, and closes itself when the next scene
    // is ready.
    for (FormLogic* form : GameEntry::UI().All())
        if (!dynamic_cast<LoadingForm*>(form))
            GameEntry::UI().Close(*form);
    // Comes last, because Shutdown above still needs the game that the manager owns.
    m_GameManager.reset();
}

FormLogic* ProcedureMain::OpenForm(UIFormId id, FormData userData) {
    return m_GotoMenu ? nullptr : UIExtension::OpenUIForm(id, userData);
}

void ProcedureMain::GotoMenu() {
    m_GotoMenu = true;
    Time::SetScale(1);
    BattleManager::GamePause = true;
    // Bypasses OpenForm, which returns null now that m_GotoMenu is set.
    UIExtension::OpenUIForm(UIFormId::LoadingForm);
    SoundExtension::PlaySound(SoundExtension::kButtonSound);
    GameManager::ResetGameDataOnQuitGame();
}

void ProcedureMain::OnOpenUIFormSuccess(const OpenUIFormSuccessEvent& event) {
    if (auto* hud = dynamic_cast<GameOnForm*>(event.Form.Get())) {
        m_GameOnForm = hud;
        // Waits for this event so that m_GameOnForm is already set when the game initializes.
        Game().Initialize();
        hud->SetUIForEndlessMode();
    } else if (auto* pause = dynamic_cast<PauseForm*>(event.Form.Get())) {
        FillPauseForm(*pause);
    }
}

void ProcedureMain::FillPauseForm(PauseForm& form) {
    // Without a hero the pause form is left unfilled.
    if (const PlayerLogic* hero = Game().m_MyPlayer.Get())
        form.Fill(*hero->m_PlayerData, Skills().LearnedSkillIdList());
}

} // namespace Kavren
