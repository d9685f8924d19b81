/*
 * Animates a node's own scale or rotation: `PopIn` with a tween started by each enable, the other
 * two by a fixed step per update.
 */
#include "platform/ui/motions.h"

#include "platform/core/time.h"
#include "platform/scene/fields.h"

#include <cmath>

namespace Kavren {

void PopIn::Bind(Fields& fields) {
    fields.Optional("from", m_From);
    fields.Optional("delay", m_Delay);
}

void PopIn::OnEnable() {
    // Set at once, so the node waits at its small size through the delay.
    GetNode().SetLocalScale(kOne * m_From);
    m_Tween = Tween::Scale(GetNode(), kOne, 0.22f).SetEase(Ease::OutBack).SetDelay(m_Delay);
}

void Spin::Bind(Fields& fields) {
    fields.Optional("speed", m_DegreesPerSecond);
}

void Spin::Update() {
    m_Angle = std::fmod(m_Angle + m_DegreesPerSecond * Time::kFrameSeconds, 360.f);
    GetNode().SetLocalRotation(Euler({0, 0, -m_Angle}));
}

void Pulse::Bind(Fields& fields) {
    fields.Optional("amount", m_Amount);
    fields.Optional("seconds", m_Seconds);
}

void Pulse::Update() {
    // One full wave takes `m_Seconds`; an amount of 0.05 swings the scale between 0.95 and 1.05.
    m_Phase = std::fmod(m_Phase + 360 * Time::kFrameSeconds / m_Seconds, 360.f);
    GetNode().SetLocalScale(kOne * (1 + m_Amount * std::sin(m_Phase * kDegreesToRadians)));
}

} // namespace Kavren
