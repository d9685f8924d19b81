#pragma once

#include "platform/core/math.h"
#include "platform/scene/visual.h"

namespace Kavren {

struct Model;

/// A model's name in a template.
void ReadField(const class FieldValue& value, const Model*& out);

/// Draws a model at its node, in the pose of the nearest `Animator` on or above the node, if there is one.
class ModelRenderer final : public Visual<ModelRenderer> {
public:
    void Bind(Fields& fields) override;

    const Model* Mesh = nullptr;
    Rgba Tint;
    /// Mixed over the model's colours by its alpha, for the hit flash.
    Rgba Flash{1, 1, 1, 0};
};

} // namespace Kavren
