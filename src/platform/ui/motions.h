#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

// Small decorations that templates can ask for without code. All run on real time.
namespace Kavren {

/// Springs its node to full size whenever it is shown.
class PopIn final : public Component {
public:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { m_Tween.Kill(); }

private:
    float m_From = 0.7f;
    float m_Delay = 0;
    Tween m_Tween;
};

/// Turns its node clockwise for ever.
class Spin final : public Component {
public:
    void Bind(Fields& fields) override;
    void Update() override;

private:
    float m_DegreesPerSecond = 20;
    float m_Angle = 0;
};

/// Makes its node breathe, to draw the eye.
class Pulse final : public Component {
public:
    void Bind(Fields& fields) override;
    void Update() override;

private:
    float m_Amount = 0.05f;
    float m_Seconds = 1.2f;
    float m_Phase = 0;
};

} // namespace Kavren
