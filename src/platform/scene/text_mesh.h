#pragma once

#include "platform/scene/component.h"

#include <string>

namespace Kavren {

/// A line of outlined text in the 3D world, centred in its node's x-y plane.
class TextMesh final : public Component {
public:
    void Bind(Fields& fields) override;

    std::string Content;
};

} // namespace Kavren
