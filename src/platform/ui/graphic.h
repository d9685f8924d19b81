#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Kavren {

/// Something drawn in a UI node's rectangle.
class Graphic : public Component {
public:
    Rgba Color;
    /// Whether it stops a finger. Graphics let fingers through unless they are a control's own or their
    /// template says `blocks: true`.
    bool Blocks = false;
};

} // namespace Kavren
