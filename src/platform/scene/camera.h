#pragma once

#include "platform/core/math.h"
#include "platform/scene/visual.h"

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
class Camera final : public Visual<Camera> {
public:
    void Bind(Fields& fields) override;

    /// The one that draws to the screen: of the live perspective cameras without a target, the last enabled.
    static const Camera* Main();

    /// From the world to the clip space of a perspective view whose width over its height is `aspect`.
    Mat4 ViewProjection(float aspect) const;
    /// As the camera is drawn, so that UI pinned to the world does not judder. z is the distance in front of
    /// it.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;

    bool Orthographic = false;
    float HorizontalFieldOfView = 36;
    /// Where nothing is drawn, unless the `Lighting` has a background.
    Rgba Background{0, 0, 0, 0};
    /// The one layer that it draws. A node of layer 0 is on its parent's layer.
    int Layer = 0;
    /// Not zero: it draws into a texture of this size, for a `RawImage`, in place of the screen.
    Vec2 TargetSize{0};

private:
    /// Screen pixels for one unit across the view, `depth` in front of the camera.
    float PixelsPerUnit(float depth) const;
};

} // namespace Kavren
