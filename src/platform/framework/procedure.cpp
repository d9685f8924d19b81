/*
 * Runs one procedure at a time; the old one leaves and its handles expire before the next is
 * current, and `OnEnter` comes last, so it may change state again.
 */
#include "platform/framework/procedure.h"

namespace Kavren {

void Procedures::Change(Procedure& next, std::string_view name) {
    if (m_Current) {
        m_Current->OnLeave();
        m_Current->ExpireHandles();
    }
    m_Current = &next;
    m_CurrentName = name;
    next.m_Machine = this;
    next.OnEnter();
}

void Procedures::Update(float elapseSeconds, float realElapseSeconds) {
    if (m_Current)
        m_Current->OnUpdate(elapseSeconds, realElapseSeconds);
}

} // namespace Kavren
