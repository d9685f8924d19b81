#pragma once

#include "platform/scene/lighting.h"

#include <array>

namespace Kavren {

class Camera;

/// What one camera sees in one frame.
class View {
public:
    View(const Camera& camera, float aspect);

    bool OnLayer(const Component& visual) const;
    /// Whether any of a sphere may be in the picture.
    bool Sees(Vec3 center, float radius) const;

    Mat4 ToClip;
    Vec3 Eye;
    Vec3 Right;
    Vec3 Up;
    LightSettings Light;
    Rgba Background;

private:
    int m_Layer;
    /// The planes through the picture's four edges, facing inward.
    std::array<Vec4, 4> m_Sides;
};

} // namespace Kavren
