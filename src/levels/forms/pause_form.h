#pragma once

#include "shell/forms/ugui_form.h"

namespace Kavren {

class Button;
class Template;
class Text;
struct PlayerData;

/// Shown over the paused battle: the hero's numbers and skills, and the way to give the run up.
class PauseForm final : public UGuiForm {
public:
    void Bind(Fields& fields) override;
    void OnOpen(const FormData& userData) override;

    void Fill(const PlayerData& hero, const std::vector<int>& learnedSkillIds);

private:
    const Template* m_SkillUiBase = nullptr;
    Node* Container = nullptr;
    Node* m_NoSkillsHint = nullptr;
    Text* AttackText = nullptr;
    Text* HpText = nullptr;
    Node* ConfirmPanel = nullptr;
    std::vector<Button*> m_ResumeButtons;
    Button* m_HomeButton = nullptr;
    Button* m_YesButton = nullptr;
    std::vector<Button*> m_NoButtons;
};

} // namespace Kavren
