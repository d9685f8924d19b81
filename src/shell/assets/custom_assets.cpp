/*
 * Binds authored lists of sprites and meshes from component fields and hands out entries by index.
 * Sprite indices are checked at each lookup, whereas the mesh list is checked once, at binding.
 */
#include "shell/assets/custom_assets.h"

#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/model_renderer.h"
#include "platform/ui/sprite.h"

#include <fmt/core.h>

namespace Kavren {

void SpritesAsset::Bind(Fields& fields) {
    fields.Required("m_SpritesAssets", m_SpritesAssets);
}

const Sprite* SpritesAsset::At(int index) const {
    if (index >= 0 && index < static_cast<int>(m_SpritesAssets.size()))
        return m_SpritesAssets[index];
    Log::Error(fmt::format("{} has no sprite {}", GetNode().Name(), index));
    return nullptr;
}

void MeshFilterAsset::Bind(Fields& fields) {
    const FieldValue meshes = fields.Get("m_MeshFilterAssets");
    ReadField(meshes, m_MeshFilterAssets);
    // Digit reads the list with at(), so exactly ten entries make 0 to 9 the valid digits.
    if (m_MeshFilterAssets.size() != 10)
        meshes.Fail("needs the ten digits");
}

} // namespace Kavren
