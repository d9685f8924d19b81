#pragma once

#include "menu/missions/mission_manager.h"
#include "shell/forms/ui_base.h"

#include <vector>

namespace Kavren {

class Button;
class Image;
class Text;
struct Sprite;

/// One row of the missions page. Every frame it shows the one control that fits the mission's state: a
/// button to start or to claim (with its red dot), or the time left.
class MissionUIItem final : public UIBase {
public:
    void Bind(Fields& fields) override;
    void Update() override;

    void InitUI(const DRMission& row);

private:
    void OnClickStartButton();
    void OnClickReceiveButton();

    Image* m_Icon = nullptr;
    /// By mission; further missions begin the list again.
    std::vector<const Sprite*> m_Icons;
    Text* m_MissionTitle = nullptr;
    Text* m_MissionContent = nullptr;
    Text* m_MissionConditionText = nullptr;
    Text* m_TeachPointAmount = nullptr;
    Text* m_GoldAmount = nullptr;
    Button* m_StartButton = nullptr;
    Button* m_ReceiveButton = nullptr;
    Node* CoolBar = nullptr;
    Image* CoolSlider = nullptr;
    Text* text_timeSpeed = nullptr;
    Node* ColdBar = nullptr;
    Text* m_ColdText = nullptr;

    const DRMission* m_Mission = nullptr;
    MissionState m_Shown = MissionState::Idle;
};

} // namespace Kavren
