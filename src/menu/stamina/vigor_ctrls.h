#pragma once

#include "platform/scene/component.h"

namespace Kavren {

class Button;
class Text;

/// The stamina in the menu's header: regenerates it, counts down to the next point, and opens the stamina
/// panel. It also hears the developers' invisible test button.
class VigorResumeCtrl final : public Component {
public:
    void Bind(Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    void OnClickInfiniteVigorBtn();

    Node* VigorPanel = nullptr;
    Text* m_CdText = nullptr;
    Button* m_AddButton = nullptr;
    Button* m_TestButton = nullptr;
    int ClickTimes = 0;
};

/// The popup that gives stamina for a video.
class VigorPanelCtrl final : public Component {
public:
    void Bind(Fields& fields) override;
    void Awake() override;

private:
    void OnClickWatchVideoForGetVigor();

    Button* m_CloseButton = nullptr;
    Button* m_VideoButton = nullptr;
};

} // namespace Kavren
