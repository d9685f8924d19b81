#pragma once

#include "shell/events/level_events.h"
#include "shell/forms/ugui_form.h"

namespace Kavren {

class Button;
class ProcedureMain;
class Template;
class Text;

/// The endless run's only source of skills: nine cards, of which the player takes three, or four after a
/// video. The battle stands still until they are received.
class EndlessSkillForm final : public UGuiForm {
public:
    void Bind(Fields& fields) override;
    void OnOpen(const FormData& userData) override;

private:
    void ShowSkills();
    void ChoseSkillSuccess(const OnChoseSkillEvent& event);
    void OneMoreSkillCallBack();
    void OnClickReceiveBtn();
    void ShowChoice();

    Node* TopBar = nullptr;
    Node* Content = nullptr;
    Node* m_Container = nullptr;
    Text* SkillSelectTitleText = nullptr;
    const Template* m_SkillUiBase = nullptr;
    Button* ReceiveBtn = nullptr;
    Button* GetOneMoreBtn = nullptr;

    std::size_t LimitNum = 3;
    /// In the order chosen, which is the order the hero learns them in.
    std::vector<int> ChosenSkillIdList;
    std::vector<SkillUiBase*> SkillUiBaseList;
    bool m_Dealt = false;
    ProcedureMain* m_ProcedureMain = nullptr;
};

} // namespace Kavren
