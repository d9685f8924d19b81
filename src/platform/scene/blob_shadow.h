#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/visual.h"

namespace Kavren {

/// A soft round shadow on the floor under its node. It grows with the node's scale, and shrinks and fades as
/// the node rises.
class BlobShadow final : public Visual<BlobShadow> {
public:
    void Bind(Fields& fields) override {
        fields.Optional("radius", Radius);
        fields.Optional("opacity", Opacity);
    }

    float Radius = 0.5f;
    float Opacity = 0.36f;
};

} // namespace Kavren
