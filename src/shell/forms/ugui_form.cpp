/*
 * Prepares each form's canvas, fade group and texts on init, then sets its sorting order from the
 * group's depth, its place in the group and its authored order. OnInit must run first, since the
 * depth and close code use the pointers it stores.
 */
#include "shell/forms/ugui_form.h"

#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "shell/forms/texts.h"
#include "shell/game_entry.h"

namespace Kavren {

void UGuiForm::OnInit(const FormData&) {
    Node& node = GetNode();
    m_CachedCanvas = &node.GetOrAdd<Canvas>();
    m_CachedCanvas->OverrideSorting = true;
    // Read before OnDepthChanged first shifts the order, so this stays the authored value.
    OriginalDepth = m_CachedCanvas->SortingOrder;
    m_CanvasGroup = &node.GetOrAdd<CanvasGroup>();
    node.GetOrAdd<RectTransform>().Stretch();
    TranslateTexts(node);
    // The menu's disabled buttons are drawn in their own colours: their grey picture says enough, and a
    // dimmed one would look like a second, darker kind of grey.
    if (node.Name() == "MenuForm(Clone)")
        for (Button* button : node.GetAllInChildren<Button>())
            button->DisabledColor = kWhite;
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // Group depth 2, form depth 3 and an authored order of 5 give 2000 + 300 + 5 = 2305.
    const int depth =
        uiGroupDepth * UGuiGroupHelper::DepthFactor + depthInUIGroup * DepthFactor + OriginalDepth;
    // Adding one difference to all canvases keeps nested ones at their offsets from the form's
    // own.
    const int delta = depth - m_CachedCanvas->SortingOrder;
    for (Canvas* canvas : GetNode().GetAllInChildren<Canvas>())
        canvas->SortingOrder += delta;
}

void UGuiForm::Close(bool ignoreFade) {
    // The fade ends by calling Close(true), so both ways finish in this branch.
    if (ignoreFade)
        GameEntry::UI().Close(*this);
    else
        m_CanvasGroup->TweenAlpha(0, FadeTime).SetEase(Ease::Linear).OnComplete([this] { Close(true); });
}

void UGuiGroupHelper::Bind(Fields& fields) {
    fields.Required("m_Depth", m_Depth);
}

void UGuiGroupHelper::Awake() {
    Canvas& canvas = GetNode().GetOrAdd<Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortingOrder = m_Depth * DepthFactor;
    GameEntry::UI().AddGroup(GetNode().Name(), m_Depth, GetNode());
}

} // namespace Kavren
