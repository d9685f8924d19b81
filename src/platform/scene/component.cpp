/*
 * Turns requests to enable, disable or destroy a component into matching OnEnable and OnDisable
 * calls. Each change only sets a flag, and Refresh then compares the wanted state with the last
 * one announced.
 */
#include "platform/scene/component.h"

#include "platform/scene/scheduler.h"

namespace Kavren {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    if (m_Destroyed)
        return;
    m_Destroyed = true;
    m_Node->RemoveComponent(*this);
    Refresh();
    Retire();
}

void Component::FixedUpdate() {
    m_Declined.set(static_cast<std::size_t>(Phase::FixedUpdate));
}

void Component::Update() {
    m_Declined.set(static_cast<std::size_t>(Phase::Update));
}

void Component::LateUpdate() {
    m_Declined.set(static_cast<std::size_t>(Phase::LateUpdate));
}

void Component::Wake() {
    if (m_Stage != Stage::Asleep || m_Destroyed || !m_Node->ActiveInHierarchy())
        return;
    // While this stage lasts Refresh cannot go live, so Awake may call SetEnabled without OnEnable
    // running early.
    m_Stage = Stage::Waking;
    Awake();
    m_Stage = Stage::Awake;
}

void Component::Refresh() {
    const bool live = m_Stage == Stage::Awake && m_Enabled && !m_Destroyed && m_Node->ActiveInHierarchy();
    if (live == m_Live)
        return;
    // Set before the callbacks, so that a nested Refresh from one of them compares with the new
    // state.
    m_Live = live;
    if (live) {
        Scheduler::Instance().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace Kavren
