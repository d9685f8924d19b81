#pragma once

#include "platform/ui/control.h"

namespace Kavren {

/// Tells its listeners of every click while it is interactable.
class Button final : public Control, public Listeners<> {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (Interactable)
            Notify();
    }
};

} // namespace Kavren
