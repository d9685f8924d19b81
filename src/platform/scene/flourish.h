#pragma once

#include "platform/core/math.h"
#include "platform/scene/visual.h"

namespace Kavren {

/// Keeps a decoration moving: it turns, sways, bobs, pulses or pops in, about the placement that its node had
/// when it woke. Put it on a node that no rule moves or reads.
class Flourish final : public Visual<Flourish> {
public:
    void Bind(Fields& fields) override;
    void Awake() override;

    void Advance(float seconds);

    bool UnscaledTime = false;

private:
    void OnPlay() override;

    /// Degrees a second about each axis.
    Vec3 m_Speed{0};
    /// How far it turns, moves and grows to either side, once in each period.
    Vec3 m_Sway{0};
    Vec3 m_Bob{0};
    float m_Pulse = 0;
    float m_Period = 1;
    /// The part of a period that it starts at.
    float m_Phase = 0;
    /// Seconds to grow from nothing, overshooting a little, after the delay.
    float m_PopIn = 0;
    float m_Delay = 0;

    double m_Age = 0;
    Vec3 m_RestPosition{0};
    Quat m_RestRotation{1, 0, 0, 0};
    Vec3 m_RestScale{1};
};

} // namespace Kavren
