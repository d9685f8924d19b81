#pragma once

#include "shell/forms/ui_base.h"

namespace Kavren {

class Button;
struct Sprite;

/// The preview of the chosen chapter's rewards: those of the first clear with their amounts, and what may
/// drop in any run.
class PassReward final : public UIBase {
public:
    void Bind(Fields& fields) override;
    void Awake() override;

private:
    Button* m_closeBtn = nullptr;
    /// The first child of each is the prototype of its cards.
    Node* m_firstRewardPanel = nullptr;
    Node* m_secondRewardPanel = nullptr;
    const Sprite* GoldSprite = nullptr;
    const Sprite* VigorSprite = nullptr;
    const Sprite* TeachPointSprite = nullptr;
};

} // namespace Kavren
