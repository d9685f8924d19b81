#pragma once

#include "platform/scene/component.h"

namespace Kavren {

/// Small pictures thrown from its node. It plays from the start whenever it is enabled.
class ParticleSystem final : public Component {
public:
    void Bind(Fields& fields) override;

    float StartDelay = 0;
    float StartSize = 1;
};

} // namespace Kavren
