#pragma once

#include "platform/framework/form_system.h"

namespace Kavren {

class Canvas;
class CanvasGroup;

/// The base of every screen: it fills its group, translates its texts, keeps its place in the stack of forms
/// and can fade out. A form that overrides `OnInit` calls this one first.
class UGuiForm : public FormLogic {
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.3f;

    void OnInit(const FormData& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    /// The fade runs on real time, so that another form's pause cannot strand it half gone. The form takes
    /// touches until it is over.
    void Close(bool ignoreFade = false);
    CanvasGroup& Group() const { return *m_CanvasGroup; }

private:
    Canvas* m_CachedCanvas = nullptr;
    CanvasGroup* m_CanvasGroup = nullptr;
    int OriginalDepth = 0;
};

/// Makes its node the home of one group of forms, layered by the group's depth.
class UGuiGroupHelper final : public Component {
public:
    static constexpr int DepthFactor = 1000;

    void Bind(Fields& fields) override;
    void Awake() override;

private:
    int m_Depth = 0;
};

} // namespace Kavren
