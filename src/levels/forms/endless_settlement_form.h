#pragma once

#include "shell/events/level_events.h"
#include "shell/forms/ugui_form.h"

namespace Kavren {

class Button;
class Template;
class Text;

/// The results of an endless run. It opens before the run is recorded, and the game mode fills it afterwards.
class EndlessSettlementForm final : public UGuiForm {
public:
    void Bind(Fields& fields) override;
    void OnOpen(const FormData& userData) override;

    void SetBestRecordText();
    void SetMaximunStraightRightAnswerCountText(int count);
    void SetConsumeTime(int seconds);
    void SetLevelText(int lv);
    void SetTotalRightAnswerCountText(int count);

private:
    void CreateRewardItem(const OnCreateRewardItemEvent& event);

    Button* Return_Btn = nullptr;
    Node* NewRecordObj = nullptr;
    const Template* m_RewardItem = nullptr;
    Node* RewardContainer = nullptr;
    Text* m_BestRecordText = nullptr;
    Text* m_LevelText = nullptr;
    Text* m_elapsedTimeText = nullptr;
    Text* m_MaxStraightArCountText = nullptr;
    Text* m_AllRightCountText = nullptr;
};

} // namespace Kavren
