#pragma once

#include "shell/forms/ugui_form.h"
#include "shell/profile/profile.h"

namespace Kavren {

class Button;
class EndlessUiCtrl;
class LeaderBoardPanelCtrl;
class CharacterEquipmentCtrl;
class EquipmentInventoryCtrl;
class FragmentInventoryCtrl;
class MissionPanelCtrl;
class PageView;
class PopUpPanelCtrl;
class ProcedureMenu;
class StorePanelCtrl;
class Text;
class TrainningPanelCtrl;
class TreasurePanelCtrl;

/// The main menu between runs. It keeps the header's counters up to date, starts runs, and holds the panels
/// for the managers of one visit.
class MenuForm final : public UGuiForm {
public:
    void Bind(Fields& fields) override;
    void OnOpen(const FormData& userData) override;
    void OnResume() override;

    /// Offers to continue an interrupted run, if there is one.
    void CreatePopUpPanel();
    bool IsOfferingRun() const;
    /// For a new run that has been paid for.
    void StartGame(GameMode mode);

    LeaderBoardPanelCtrl* m_LeaderBoardPanelCtrl = nullptr;
    StorePanelCtrl* m_StorePanelCtrl = nullptr;
    MissionPanelCtrl* m_MissionPanelCtrl = nullptr;
    TrainningPanelCtrl* m_TrainningPanelCtrl = nullptr;
    EquipmentInventoryCtrl* m_EquipmentInventoryCtrl = nullptr;
    FragmentInventoryCtrl* m_FragmentInventoryCtrl = nullptr;
    CharacterEquipmentCtrl* m_CharacterEquipmentCtrl = nullptr;
    TreasurePanelCtrl* m_TreasurePanelCtrl = nullptr;

    Button* BoxBtn = nullptr;

private:
    void ShowGlobalData();
    void OnStartButtonClick();
    void OnStartButton_EndlessModeClick();
    void CreateDeductText();
    void OnTipsButtonClick();

    Text* m_CoinText = nullptr;
    Text* m_TeachPointText = nullptr;
    Text* m_VigorText = nullptr;
    Text* m_DeductVigorText = nullptr;
    PageView* m_PageView = nullptr;
    PopUpPanelCtrl* m_PopUpPanelCtrl = nullptr;
    Button* m_StartButton = nullptr;
    Button* m_EndlessStartButton = nullptr;
    EndlessUiCtrl* m_EndlessUiCtrl = nullptr;
    Button* m_TipsButton = nullptr;
    Button* m_LeaderboardButton = nullptr;
    ProcedureMenu* m_ProcedureMenu = nullptr;
};

} // namespace Kavren
