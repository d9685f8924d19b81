#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/visual.h"

#include <string>

namespace Kavren {

/// A line of outlined text in the 3D world, centred in its node's x-y plane.
class TextMesh final : public Visual<TextMesh> {
public:
    void Bind(Fields& fields) override {
        fields.Optional("text", Content);
        fields.Optional("size", Size);
        fields.Optional("color", Color);
        fields.Optional("outline", Outline);
    }

    std::string Content;
    /// The font's size in the node's units.
    float Size = 0.6f;
    Rgba Color;
    Rgba Outline{0.11f, 0.14f, 0.28f};
};

} // namespace Kavren
