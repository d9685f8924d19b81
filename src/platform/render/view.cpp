/*
 * Gathers what drawing needs from a camera: its matrix, axes, light and background, plus side
 * planes for culling. Visuals are matched to it by layer and by bounding sphere.
 */
#include "platform/render/view.h"

#include "platform/scene/camera.h"
#include "platform/scene/node.h"

namespace Kavren {

View::View(const Camera& camera, float aspect)
    : ToClip(camera.ViewProjection(aspect)), Eye(camera.GetNode().DrawPosition()),
      Right(camera.GetNode().Right()), Up(camera.GetNode().Rotation() * kUp), m_Layer(camera.Layer) {
    for (const Lighting* lighting : Lighting::Live()) {
        // With several lights on the layer, the last one in the list wins.
        if (OnLayer(*lighting))
            Light = lighting->Settings;
    }
    Background = Light.Background.value_or(camera.Background);

    const Mat4 rows = glm::transpose(ToClip);
    // A point is inside when -w <= x <= w, so w + x and w - x must not be negative, and likewise
    // for y. Dividing by the normal's length turns these into distances that `Sees` can compare
    // with a radius.
    m_Sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (Vec4& side : m_Sides)
        side /= length(Vec3(side));
}

bool View::OnLayer(const Component& visual) const {
    const Node* node = &visual.GetNode();
    while (node->Layer() == 0 && node->Parent())
        node = node->Parent();
    return node->Layer() == m_Layer;
}

bool View::Sees(Vec3 center, float radius) const {
    return std::all_of(m_Sides.begin(), m_Sides.end(),
                       [&](const Vec4& side) { return dot(side, Vec4(center, 1)) >= -radius; });
}

} // namespace Kavren
