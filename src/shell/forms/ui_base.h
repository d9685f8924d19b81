#pragma once

#include "platform/scene/component.h"

namespace Kavren {

/// The base of the panels and items inside forms. It translates the texts below it, and lifts a canvas of its
/// own above the form. A subclass that overrides `Awake` calls this one first.
class UIBase : public Component {
public:
    void Awake() override;
};

} // namespace Kavren
