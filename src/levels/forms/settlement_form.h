#pragma once

#include "shell/events/level_events.h"
#include "shell/forms/ugui_form.h"

namespace Kavren {

class Button;
class Template;
class Text;

/// The results of a chapter run, won or lost. Rewards are listed as they are paid, after it has opened.
class SettlementForm final : public UGuiForm {
public:
    void Bind(Fields& fields) override;
    void OnOpen(const FormData& userData) override;

    /// `rate` is a percentage.
    void SetLeaderBoardText(float rate);
    void SetChapterText(int chapter);

private:
    void CreateRewardItem(const OnCreateRewardItemEvent& event);

    Button* Return_Btn = nullptr;
    const Template* m_RewardItem = nullptr;
    Node* Container = nullptr;
    Text* m_LeardBoardText = nullptr;
    Text* m_ChapterText = nullptr;
};

} // namespace Kavren
