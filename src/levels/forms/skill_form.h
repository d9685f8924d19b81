#pragma once

#include "shell/forms/ugui_form.h"

namespace Kavren {

class Button;
class ProcedureMain;
class SkillManager;
class SkillSelectCtrl;
class SkillUiBase;
class Text;
struct PlayerData;

/// The level-up choice of a chapter run: three reels stop on three skills, and the one picked is taken as it
/// is, or doubled for a video. The battle stands still from its opening until then.
class SkillForm final : public UGuiForm {
public:
    void Bind(Fields& fields) override;
    void OnOpen(const FormData& userData) override;

private:
    void ShowSkills(const std::vector<int>& offer);
    void OnClickChosenSkillBtn(int skillId);
    void RefreshSkillCallBack();
    void TakeSkill(bool doubled);
    const PlayerData& Hero() const;

    Node* TopBar = nullptr;
    Node* Content = nullptr;
    Text* TitleText = nullptr;
    std::vector<SkillSelectCtrl*> SkillSelectCtrlList;
    Node* FirstSkillPanel = nullptr;
    Node* ConfirmChosenSkillPanel = nullptr;
    SkillUiBase* ChosenSkillBase = nullptr;
    Button* ReceiveBtn = nullptr;
    Button* DoubleBtn = nullptr;
    Button* RefreshButton = nullptr;

    ProcedureMain* m_ProcedureMain = nullptr;
    SkillManager* m_CurrentSkillManager = nullptr;
};

} // namespace Kavren
