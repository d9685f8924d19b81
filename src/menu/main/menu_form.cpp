/*
 * Runs the main menu: header counters, start buttons and the panels that open over it. OnOpen
 * keeps the procedure that opened the form and wires buttons and events; OnResume then refreshes
 * whatever may have changed, including the locks of the modules. Both start buttons end in
 * StartGame, which records the mode and hands over to the procedure. The counters are always read
 * afresh from the profile, so an event only has to say that something changed.
 */
#include "menu/main/menu_form.h"

#include "levels/endless/endless_level_manager.h"
#include "menu/boxes/treasure_panel_ctrl.h"
#include "menu/carousel/page_view.h"
#include "menu/inventory/character_equipment_ctrl.h"
#include "menu/inventory/equipment_inventory_ctrl.h"
#include "menu/inventory/fragment_inventory_ctrl.h"
#include "menu/leaderboard/endless_ui_ctrl.h"
#include "menu/leaderboard/leader_board_panel_ctrl.h"
#include "menu/main/click_sound.h"
#include "menu/main/module_item.h"
#include "menu/main/pop_up_panel_ctrl.h"
#include "menu/missions/mission_panel_ctrl.h"
#include "menu/stamina/main_manager.h"
#include "menu/store/store_panel_ctrl.h"
#include "menu/training/trainning_panel_ctrl.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/assets/custom_resource_mgr.h"
#include "shell/assets/sound_extension.h"
#include "shell/events/level_events.h"
#include "shell/events/menu_events.h"
#include "shell/forms/ui_extension.h"
#include "shell/procedures/procedure_menu.h"
#include "shell/sdk/sdk_manager.h"
#include "shell/utility/gold_utility.h"

#include <fmt/core.h>

namespace Kavren {

namespace {

namespace Key = Constant::Game;

constexpr int kRunStartSound = 10004;
constexpr float kDeductSeconds = 1;

// The click handler keeps a reference to the panel, which must therefore outlive the button's
// listener.
void OpenOnClick(Button& button, Node& panel) {
    OnClickWithSound(button, [&panel] { panel.SetActive(true); });
}

} // namespace

void MenuForm::Bind(Fields& fields) {
    fields.Required("m_StorePanelCtrl", m_StorePanelCtrl);
    fields.Required("m_CoinText", m_CoinText);
    fields.Required("m_TeachPointText", m_TeachPointText);
    fields.Required("m_VigorText", m_VigorText);
    fields.Required("m_DeductVigorText", m_DeductVigorText);
    fields.Required("m_PageView", m_PageView);
    fields.Required("m_PopUpPanelCtrl", m_PopUpPanelCtrl);
    fields.Required("m_StartButton", m_StartButton);
    fields.Required("m_EndlessStartButton", m_EndlessStartButton);
    fields.Required("m_EndlessUiCtrl", m_EndlessUiCtrl);
    fields.Required("m_TipsButton", m_TipsButton);
    fields.Required("BoxBtn", BoxBtn);
    fields.Required("m_LeaderboardButton", m_LeaderboardButton);
    fields.Required("m_LeaderBoardPanelCtrl", m_LeaderBoardPanelCtrl);
    fields.Required("m_EquipmentInventoryCtrl", m_EquipmentInventoryCtrl);
    fields.Required("m_FragmentInventoryCtrl", m_FragmentInventoryCtrl);
    fields.Required("m_CharacterEquipmentCtrl", m_CharacterEquipmentCtrl);
    fields.Required("m_TreasurePanelCtrl", m_TreasurePanelCtrl);
    fields.Required("m_MissionPanelCtrl", m_MissionPanelCtrl);
    fields.Required("m_TrainningPanelCtrl", m_TrainningPanelCtrl);
}

void MenuForm::OnOpen(const FormData& userData) {
    m_ProcedureMenu = OpenedFor<ProcedureMenu>(userData);
    // Without a procedure the form stays inert: no event is subscribed and no button is wired, so
    // no click can reach the null pointer in StartGame.
    if (!m_ProcedureMenu)
        return;

    // The generic parameter lets one handler serve three event types, whose contents it ignores.
    const auto refresh = [this](const auto&) { ShowGlobalData(); };
    GameEntry::Event().Subscribe<OnGoldCollectEvent>(this, refresh);
    GameEntry::Event().Subscribe<OnVigorChangeEvent>(this, refresh);
    GameEntry::Event().Subscribe<OnTeachPointChangeEvent>(this, refresh);

    m_StartButton->AddListener([this] { OnStartButtonClick(); });
    m_EndlessStartButton->AddListener([this] { OnStartButton_EndlessModeClick(); });
    m_TipsButton->AddListener([this] { OnTipsButtonClick(); });
    OpenOnClick(*m_LeaderboardButton, m_LeaderBoardPanelCtrl->GetNode());
    m_EndlessUiCtrl->OnInit();
    OpenOnClick(*BoxBtn, m_TreasurePanelCtrl->GetNode());
}

void MenuForm::OnResume() {
    // Pages, counters and locks are renewed at each resume, not just at opening, since the profile
    // may have moved on.
    m_PageView->Init();
    ShowGlobalData();
    for (ModuleItem* item : GetNode().GetAllInChildren<ModuleItem>())
        item->RefreshLock();
}

void MenuForm::CreatePopUpPanel() {
    // Must come after a successful OnOpen, because the procedure is dereferenced here. Without a
    // started run in the settings the panel is never initialised, and so gets no listeners.
    if (GameEntry::Setting().GetBool(Key::GameStarted))
        m_PopUpPanelCtrl->OnInit(*m_ProcedureMenu);
}

bool MenuForm::IsOfferingRun() const {
    return m_PopUpPanelCtrl->IsLive();
}

void MenuForm::StartGame(GameMode mode) {
    // The mode is stored before the procedure starts, as StartGame passes it no argument. The
    // pop-up's continue button calls the procedure directly and so leaves the stored mode as it
    // was.
    ProfileSaver::SaveGlobalData(Key::CurrentGameMode, static_cast<int>(mode));
    m_ProcedureMenu->StartGame();
}

void MenuForm::ShowGlobalData() {
    m_CoinText->SetText(GoldUtility::SwitchGoldUnit(ProfileReader::GetGlobalData(Key::Gold)));
    m_TeachPointText->SetText(std::to_string(ProfileReader::GetGlobalData(Key::TeachPoint)));
    m_VigorText->SetText(
        fmt::format("{}/{}", ProfileReader::GetGlobalData(Key::Vigor), MainManager::kMaxVigor));
}

void MenuForm::OnStartButtonClick() {
    // Runs are free until the battle tutorial has been played through.
    if (ProfileReader::GetGlobalData(Key::FirstTimeBattle) != 0) {
        // Too little vigor ends the click here, before the sound and the start; the event tells
        // the rest of the menu.
        if (!MainManager::HasEnoughVigorToEnterGame()) {
            GameEntry::Event().Fire(OnVigorNotEnoughEvent{});
            return;
        }
        // Shown only when the run has a price, so a tutorial run gets no deduction text.
        CreateDeductText();
    }
    SoundExtension::PlaySound(kRunStartSound);
    StartGame(GameMode::Survival);
    SdkManager::LogAppEvent("clickStart");
}

void MenuForm::OnStartButton_EndlessModeClick() {
    // Unlike the normal start, the sound comes before the check, so a refused click is heard as
    // well.
    SoundExtension::PlaySound(kRunStartSound);
    if (EndlessManager::CanPlayEndlessMode())
        StartGame(GameMode::Endless);
    else
        SdkManager::CreateWarnText("Come Back Tomorrow!");
}

void MenuForm::CreateDeductText() {
    // The bound text serves as a pattern. Each call animates a clone beside it, so quick clicks
    // can overlap and the original keeps its place and colour. Only the display is touched here,
    // not the stored vigor.
    const Node& prototype = m_DeductVigorText->GetNode();
    Node& text = prototype.Clone(prototype.Parent());
    text.SetActive(true);
    // The clone keeps its x and glides to height 0 of its parent, then destroys itself. Without
    // that last step one more node would stay behind after each paid start.
    Tween::LocalMove(text, {text.LocalPosition().x, 0, 0}, kDeductSeconds).OnComplete([&text] {
        text.Destroy();
    });
    // The fade lasts as long as the move, so the text has vanished when the clone is destroyed.
    // The easing keeps it readable at first: halfway through the time only a quarter of the fade
    // is done. Change both durations together.
    for (Graphic* graphic : text.GetAllInChildren<Graphic>())
        graphic->TweenColor({0, 0, 0, 0}, kDeductSeconds).SetEase(Ease::InQuad);
}

void MenuForm::OnTipsButtonClick() {
    // The prefab is loaded asynchronously, so the preview is created in the callback, as a child
    // of this form.
    CustomResourceMgr::LoadPrefabAsyn("UI/UIItems/receiveInfo_item", *this,
                                      [this](const Template& preview) { preview.Instantiate(&GetNode()); });
}

} // namespace Kavren
