/*
 * Keeps an on/off state and shows the look that belongs to it. Taps and SetOn() both lead to
 * Switch(), which sets the state, turns off the rest of the group, updates the looks and then
 * tells the listeners.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/fields.h"

namespace Kavren {

void Toggle::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Optional("isOn", m_On);
    fields.Optional("onLook", m_OnLook);
    fields.Optional("offLook", m_OffLook);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Interactable)
        Switch(Group() || !m_On);
}

void Toggle::SetOn(bool on) {
    if (on != m_On)
        Switch(on);
}

Node* Toggle::Group() const {
    Node* node = GetNode().Parent();
    while (node && !node->Get<ToggleGroup>())
        node = node->Parent();
    return node;
}

void Toggle::Switch(bool on) {
    m_On = on;
    // Toggles of a group nested inside this one are left alone. Switching the others off cannot
    // come back here, as only switching on touches the group.
    if (Node* group = Group(); group && on)
        for (Toggle* other : group->GetAllInChildren<Toggle>())
            if (other != this && other->Group() == group)
                other->SetOn(false);
    ShowState();
    Notify(on);
}

void Toggle::ShowState() {
    if (m_OnLook)
        m_OnLook->SetActive(m_On);
    if (m_OffLook)
        m_OffLook->SetActive(!m_On);
}

} // namespace Kavren
