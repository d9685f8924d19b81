#pragma once

#include "platform/scene/component.h"

namespace Kavren {

/// A trigger volume that removes whatever leaves it.
class HideByBoundary final : public Component {
public:
    void OnTriggerExit(Collider& other) override;
};

} // namespace Kavren
