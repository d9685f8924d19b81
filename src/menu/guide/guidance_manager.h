#pragma once

#include "platform/scene/component.h"
#include "shell/events/menu_events.h"

#include <vector>

namespace Kavren {

class GuideCircleCtrl;
class GuideItem;
class MenuForm;
class Text;
struct DRGuideDance;

/// The menu's tutorial. Each of the first five chapters brings a chain of taps that shows off a new feature:
/// the guide panel covers the menu, and one control at a time is lifted above it. A chain runs once. When a
/// step's control fails to appear, as after a purchase that the player could not pay, the chain is over, so
/// the panel never covers a screen with nothing to tap.
class GuidanceManager final : public Component {
public:
    /// Lays the guide panel over the form if a chain is due. It goes with the form.
    static void Init(MenuForm& form);

    void Bind(Fields& fields) override;
    void Update() override;

private:
    Node* GetCurRootGuideItem() const;
    void SetUpGuideItem(Node& target);
    void PlaceDescription(const Node& target);
    void OnGotoNextGuideStep(const OnGotoNextGuideStepEvent& event);
    void MarkDone();
    void GuideEnd();

    Node* m_Dim = nullptr;
    GuideCircleCtrl* m_GuideCircleCtrl = nullptr;
    Node* m_Bubble = nullptr;
    Text* m_GuideDescriptionText = nullptr;

    MenuForm* m_MenuForm = nullptr;
    int m_Chapter = 0;
    std::vector<const DRGuideDance*> m_Steps;
    std::size_t m_CurrentGuideStepId = 0;
    Handle<GuideItem> CurrentGuideStepItem;
    float m_DescriptionY = 0;
    float m_SecondsWithoutTarget = 0;
};

} // namespace Kavren
