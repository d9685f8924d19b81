#pragma once

#include "shell/forms/ugui_form.h"

namespace Kavren {

class Button;
class Image;
class Text;

/// The offer to revive for a video. It counts ten real seconds down and answers the game mode exactly once:
/// with a revival, or with the hero's final death.
class RebornForm final : public UGuiForm {
public:
    void Bind(Fields& fields) override;
    void OnOpen(const FormData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    static constexpr float kOfferSeconds = 10;

    void RebornCallBack();
    void ReportDeath();

    Text* m_CountDownText = nullptr;
    Image* m_CountDownRing = nullptr;
    Button* m_RebornButton = nullptr;
    Button* ReturnBtn = nullptr;

    bool StartToCountDown = false;
    bool m_Revived = false;
    float CountTime = kOfferSeconds;
    /// Seconds since the last tick.
    float interval = 0;
};

} // namespace Kavren
