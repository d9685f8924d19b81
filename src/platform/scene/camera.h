#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Kavren {

/// The part of the window that the portrait game fills. Screen points are pixels from its lower left corner.
namespace Screen {
Vec2 Size();
/// Where controls are clear of a phone's notch and corners.
Rect SafeArea();
void Set(Vec2 size, Rect safeArea);
/// How many screen pixels one pixel of the 1080 x 1920 reference takes.
float PixelsPerReference();
} // namespace Screen

/// A view of the scene along its node's forward. A perspective camera keeps its width on every screen shape.
/// The orthographic one is the UI's: it draws nothing itself, and one of its units is 64 reference pixels.
class Camera final : public Component {
public:
    void Bind(Fields& fields) override;

    /// z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;

    bool Orthographic = false;
    float HorizontalFieldOfView = 36;
    Rgba Background;
    /// The one layer that it draws.
    int Layer = 0;
    /// Not zero: it draws into a texture of this size, for a `RawImage`, in place of the screen.
    Vec2 TargetSize{0};
};

} // namespace Kavren
