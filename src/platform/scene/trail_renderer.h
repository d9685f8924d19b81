#pragma once

#include "platform/scene/component.h"

namespace Kavren {

/// A fading ribbon along the recent path of its node.
class TrailRenderer final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Forgets the path, so that a jump or a new use of a pooled object leaves no streak.
    void Clear();
};

} // namespace Kavren
