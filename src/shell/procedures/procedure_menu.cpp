/*
 * Runs the main menu as a sequence that its update drives. Entering repairs the profile and then
 * asks for the menu form. The success event stores that form, and the next update builds the
 * models on it once. StartGame only raises a flag, after which the updates count the delay and
 * change the scene. Leaving takes the models down before the form they were built on.
 */
#include "shell/procedures/procedure_menu.h"

#include "levels/chapter/chapter_manager.h"
#include "menu/boxes/treasure_box_manager.h"
#include "menu/guide/guidance_manager.h"
#include "menu/inventory/inventory_manager.h"
#include "menu/leaderboard/leader_board_manager.h"
#include "menu/main/menu_form.h"
#include "menu/main/procedure_utlity.h"
#include "menu/missions/mission_manager.h"
#include "menu/store/store_panel_ctrl.h"
#include "menu/training/trainning_manager.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "shell/assets/sound_extension.h"
#include "shell/events/level_events.h"
#include "shell/forms/ui_extension.h"
#include "shell/procedures/procedure_change_scene.h"
#include "shell/profile/profile.h"
#include "shell/sdk/sdk_manager.h"

namespace Kavren {

namespace {
constexpr float m_DelayToStartGame = 0.5f;
constexpr int kMenuMusic = 1;
} // namespace

/// The models of one visit, in the order they are built. Each leaves in its destructor.
struct ProcedureMenu::Managers {
    // ChapterManager is missing from this list because it is default-constructed. It is still
    // built second, since members follow their declaration order and are destroyed in reverse.
    explicit Managers(MenuForm& form)
        : m_InventoryManager(form), m_MissionManager(form), m_TrainningManager(form),
          m_TreasureBoxManager(form), m_LeaderBoardManager(*form.m_LeaderBoardPanelCtrl) {}

    InventoryManager m_InventoryManager;
    ChapterManager m_ChapterManager;
    MissionManager m_MissionManager;
    TrainningManager m_TrainningManager;
    TreasureBoxManager m_TreasureBoxManager;
    LeaderBoardManager m_LeaderBoardManager;
};

ProcedureMenu::ProcedureMenu() = default;
// Defined here, where Managers is complete, because the unique_ptr to it cannot be destroyed from
// the header's forward declaration.
ProcedureMenu::~ProcedureMenu() = default;

void ProcedureMenu::OnEnter() {
    ProcedureUtlity::ResetTotal();
    ProfileReader::InitGlobalGameData();
    LeaderBoardManager::InitPlayerRankData();
    // Subscribed before the form is requested, so its success event cannot arrive without a
    // listener.
    GameEntry::Event().Subscribe(this, &ProcedureMenu::OnOpenUIFormSuccess);
    m_CurrentDelay = 0;
    m_StartGame = false;
    SoundExtension::PlayMusic(kMenuMusic);
    UIExtension::OpenUIForm(UIFormId::MenuForm, this);
    SdkManager::LogAppEvent("loadResourceFinish");
}

void ProcedureMenu::OnUpdate(float elapseSeconds, float) {
    if (m_MenuForm && !m_Managers) {
        InitManagers();
        GameEntry::Event().Fire(LoadSceneResSuccessEvent{});
    }
    if (!m_StartGame)
        return;
    m_CurrentDelay += elapseSeconds;
    // With updates of 0.125 s the fourth brings the sum to 0.5 and changes the scene.
    if (m_CurrentDelay >= m_DelayToStartGame) {
        GameEntry::DataNode().Set(ProcedureChangeScene::NextSceneName, "Game");
        ChangeState<ProcedureChangeScene>();
    }
}

void ProcedureMenu::OnLeave() {
    SoundExtension::StopMusic();
    // The models were constructed with references to the form, so they must go while it still
    // exists.
    m_Managers.reset();
    if (m_MenuForm)
        m_MenuForm->Close(true);
    GameEntry::Entity().ReleaseUnused();
}

void ProcedureMenu::StartGame() {
    UIExtension::OpenUIForm(UIFormId::LoadingForm);
    m_StartGame = true;
    m_MenuForm->Group().Interactable = false;
}

void ProcedureMenu::OnOpenUIFormSuccess(const OpenUIFormSuccessEvent& event) {
    // The event is not limited to the menu, so other forms, such as the loading form, are ignored
    // here.
    auto* form = dynamic_cast<MenuForm*>(event.Form.Get());
    if (!form)
        return;
    m_MenuForm = form;
    // The boot overlay is there on the first visit only, which is when an interrupted run is offered.
    if (Node* overlay = Scene::Find("EnterGameLoading")) {
        overlay->Destroy();
        form->CreatePopUpPanel();
    }
}

void ProcedureMenu::InitManagers() {
    m_Managers = std::make_unique<Managers>(*m_MenuForm);
    m_MenuForm->m_StorePanelCtrl->Init();
    GuidanceManager::Init(*m_MenuForm);
}

} // namespace Kavren
