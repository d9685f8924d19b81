/*
 * Drives the alpha of the node's canvas group, either at once or by a tween kept in m_Fade.
 */
#include "shell/forms/common_button.h"

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace Kavren {

void CommonButton::Awake() {
    m_CanvasGroup = &GetNode().GetOrAdd<CanvasGroup>();
}

void CommonButton::FadeToAlpha(float alpha) {
    m_Fade = m_CanvasGroup->TweenAlpha(alpha, FadeTime).SetEase(Ease::Linear).OnGameTime();
}

void CommonButton::SetAlpha(float alpha) {
    // A fade still running would overwrite the alpha set below.
    m_Fade.Kill();
    m_CanvasGroup->Alpha = alpha;
}

} // namespace Kavren
