#pragma once

#include "platform/scene/model.h"
#include "platform/scene/visual.h"

namespace Kavren {

/// Plays the clip that its node's model has for the current state: the integer "StateIndex", or the bool
/// "Open" as states 0 and 1. Setting the state it is in changes nothing; a disabled animator holds its pose;
/// it is back in state 0 whenever its node is activated. It also moves the models below its node that have no
/// animator of their own. It only counts time: the pose is worked out when the model is drawn.
class Animator final : public Visual<Animator> {
public:
    void Bind(Fields& fields) override;
    void OnDeactivate() override;

    void SetStateIndex(int state);
    int StateIndex() const { return m_Current.State; }
    void SetOpen(bool open) { SetStateIndex(open ? 1 : 0); }
    /// Time in the current clip over its length; it goes on past 1. A state without a clip lasts a second.
    float NormalizedTime() const;

    void Advance(float seconds);
    Pose PoseOf(const Model& model) const;

    bool UnscaledTime = false;

private:
    struct Playback {
        int State = 0;
        float Seconds = 0;
    };

    Playback m_Current;
    /// What the current clip fades in over.
    std::optional<Playback> m_Previous;
};

} // namespace Kavren
