/*
 * Moves a node as a function of the time since play began, always measured from the placement
 * stored in Awake, so errors do not add up from frame to frame. OnPlay resets the age and applies
 * the first pose at once.
 */
#include "platform/scene/flourish.h"

#include "platform/scene/fields.h"

namespace Kavren {
namespace {

float Overshoot(float t) {
    // Runs from 0 at t = 0 through a peak of about 1.1 near t = 0.58 to exactly 1. Clamping keeps
    // the scale at 0 during the delay.
    const float left = 1 - std::clamp(t, 0.f, 1.f);
    return 1 + left * left * (1.75f - 2.75f * left);
}

} // namespace

void Flourish::Bind(Fields& fields) {
    fields.Optional("speed", m_Speed);
    fields.Optional("sway", m_Sway);
    fields.Optional("bob", m_Bob);
    fields.Optional("pulse", m_Pulse);
    fields.Optional("period", m_Period);
    fields.Optional("phase", m_Phase);
    fields.Optional("popIn", m_PopIn);
    fields.Optional("delay", m_Delay);
    fields.Optional("realTime", UnscaledTime);
    if (m_Period <= 0)
        fields.Get("period").Fail("must be more than 0");
}

void Flourish::Awake() {
    m_RestPosition = GetNode().LocalPosition();
    m_RestRotation = GetNode().LocalRotation();
    m_RestScale = GetNode().LocalScale();
}

void Flourish::OnPlay() {
    m_Age = 0;
    Advance(0);
}

void Flourish::Advance(float seconds) {
    m_Age += seconds;
    const auto wave = static_cast<float>(std::sin((m_Age / m_Period + m_Phase) * glm::two_pi<double>()));
    Node& node = GetNode();
    if (m_Speed != kZero || m_Sway != kZero) {
        // Wrapped in double precision before narrowing, so that the turn stays smooth at a great
        // age.
        const Vec3 turned(glm::mod(glm::dvec3(m_Speed) * m_Age, 360.0));
        node.SetLocalRotation(m_RestRotation * Euler(turned + m_Sway * wave));
    }
    if (m_Bob != kZero)
        node.SetLocalPosition(m_RestPosition + m_Bob * wave);
    if (m_Pulse != 0 || m_PopIn > 0) {
        const float grown = m_PopIn > 0 ? Overshoot((static_cast<float>(m_Age) - m_Delay) / m_PopIn) : 1;
        node.SetLocalScale(m_RestScale * grown * (1 + m_Pulse * wave));
    }
}

} // namespace Kavren
