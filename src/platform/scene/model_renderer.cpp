/*
 * Resolves the model that a template names while its fields are bound, leaving the renderer a
 * pointer into the shared cache.
 */
#include "platform/scene/model_renderer.h"

#include "platform/core/errors.h"
#include "platform/scene/fields.h"
#include "platform/scene/model.h"

namespace Kavren {

void ReadField(const FieldValue& value, const Model*& out) {
    const std::string name = value.AsString();
    try {
        out = &Model::Load(name);
    } catch (const AssetError& error) {
        // Passes the loading error on through the field that named the model.
        value.Fail(error.what());
    }
}

void ModelRenderer::Bind(Fields& fields) {
    fields.Required("model", Mesh);
    fields.Optional("tint", Tint);
}

} // namespace Kavren
