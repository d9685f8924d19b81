#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer.h"

namespace Kavren {

class CanvasGroup;

/// Dims its node under the pointer and further while pressed; for controls that do not sink like the kit's.
class CommonButton final : public Component, public IPointerHandler {
public:
    void Awake() override;
    void OnDisable() override { SetAlpha(1); }

    void OnPointerEnter(const PointerEvent&) override { FadeToAlpha(OnHoverAlpha); }
    void OnPointerExit(const PointerEvent&) override { FadeToAlpha(1); }
    void OnPointerDown(const PointerEvent&) override { SetAlpha(OnClickAlpha); }
    void OnPointerUp(const PointerEvent&) override { SetAlpha(OnHoverAlpha); }

private:
    static constexpr float FadeTime = 0.3f;
    static constexpr float OnHoverAlpha = 0.7f;
    static constexpr float OnClickAlpha = 0.6f;

    void FadeToAlpha(float alpha);
    void SetAlpha(float alpha);

    CanvasGroup* m_CanvasGroup = nullptr;
    Tween m_Fade;
};

} // namespace Kavren
