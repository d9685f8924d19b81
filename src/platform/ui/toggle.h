#pragma once

#include "platform/ui/control.h"

namespace Kavren {

/// Makes the toggles below its node exclusive.
class ToggleGroup final : public Component {};

/// A switch that tells its listeners its new state. In a group, switching one on first switches the others
/// off, and a tap on the one that is on keeps it on and tells its listeners again.
class Toggle final : public Control, public Listeners<bool> {
public:
    void Bind(Fields& fields) override;
    void Awake() override { ShowState(); }
    void OnPointerClick(const PointerEvent&) override;

    bool IsOn() const { return m_On; }
    /// Does nothing when it is in that state already.
    void SetOn(bool on);

private:
    Node* Group() const;
    void Switch(bool on);
    void ShowState();

    bool m_On = false;
    Node* m_OnLook = nullptr;
    Node* m_OffLook = nullptr;
};

} // namespace Kavren
