#include "platform/scene/animator.h"

#include "platform/scene/fields.h"
#include "platform/scene/model_renderer.h"

namespace Kavren {
namespace {

/// Short, because some attacks strike a tenth of a second after they begin.
constexpr float kFadeSeconds = 0.08f;

} // namespace

void Animator::Bind(Fields& fields) {
    fields.Optional("realTime", UnscaledTime);
}

void Animator::SetStateIndex(int state) {
    if (state == m_Current.State)
        return;
    // A state that was never on screen is not faded out of.
    if (m_Current.Seconds > 0)
        m_Previous = m_Current;
    m_Current = {state, 0};
}

float Animator::NormalizedTime() const {
    const ModelRenderer* renderer = GetNode().Get<ModelRenderer>();
    if (!renderer)
        renderer = GetNode().GetInChildren<ModelRenderer>();
    const Clip* clip = renderer && renderer->Mesh ? renderer->Mesh->ClipForState(m_Current.State) : nullptr;
    return clip && clip->Length > 0 ? m_Current.Seconds / clip->Length : m_Current.Seconds;
}

void Animator::Advance(float seconds) {
    m_Current.Seconds += seconds;
    if (m_Current.Seconds >= kFadeSeconds)
        m_Previous.reset();
    else if (m_Previous)
        m_Previous->Seconds += seconds;
}

Pose Animator::PoseOf(const Model& model) const {
    const auto sample = [&model](const Playback& playback) {
        return SampleClip(model.ClipForState(playback.State), playback.Seconds);
    };
    if (!m_Previous)
        return sample(m_Current);
    return BlendPoses(sample(*m_Previous), sample(m_Current), m_Current.Seconds / kFadeSeconds);
}

void Animator::OnDeactivate() {
    // Rewinding here and not on activation lets a state be set on a node that is about to be activated.
    m_Current = {};
    m_Previous.reset();
}

} // namespace Kavren
