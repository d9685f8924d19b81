/*
 * Converts between world space and the part of the window that the game fills. The size and safe
 * area kept here are shared by all cameras and stay at the reference size until Screen::Set
 * replaces them. ViewProjection and the point conversions use the same field of view and draw
 * position, so in perspective they agree when `aspect` is the screen's width over its height.
 */
#include "platform/scene/camera.h"

#include "platform/scene/fields.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Kavren {
namespace {

constexpr Vec2 kReferenceSize{1080, 1920};
constexpr float kReferencePixelsPerUnit = 64;
constexpr float kNear = 0.5f;
constexpr float kFar = 120;

Vec2 screenSize = kReferenceSize;
Rect screenSafeArea{Vec2(0), kReferenceSize};

float HalfTangent(float fieldOfView) {
    return std::tan(fieldOfView * 0.5f * kDegreesToRadians);
}

} // namespace

Vec2 Screen::Size() {
    return screenSize;
}

Rect Screen::SafeArea() {
    return screenSafeArea;
}

void Screen::Set(Vec2 size, Rect safeArea) {
    screenSize = size;
    screenSafeArea = safeArea;
}

// The smaller ratio wins, so that the reference layout fits both ways: a safe area of 540 x 1920
// gives min(0.5, 1) = 0.5. The floor of one pixel keeps the scale above zero for an empty area.
float Screen::PixelsPerReference() {
    const Vec2 fit = glm::max(screenSafeArea.Size(), Vec2(1)) / kReferenceSize;
    return std::min(fit.x, fit.y);
}

void Camera::Bind(Fields& fields) {
    fields.Optional("orthographic", Orthographic);
    fields.Optional("fieldOfView", HorizontalFieldOfView);
    fields.Optional("background", Background);
    fields.Optional("layer", Layer);
    fields.Optional("targetSize", TargetSize);
}

const Camera* Camera::Main() {
    const auto found = std::find_if(Live().rbegin(), Live().rend(), [](const Camera* camera) {
        return !camera->Orthographic && camera->TargetSize == Vec2(0);
    });
    return found == Live().rend() ? nullptr : *found;
}

Mat4 Camera::ViewProjection(float aspect) const {
    const float halfWidth = kNear * HalfTangent(HorizontalFieldOfView);
    const float halfHeight = halfWidth / aspect;
    const Mat4 view =
        glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().DrawPosition());
    return glm::frustumLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, kNear, kFar) * view;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (world - GetNode().DrawPosition());
    return {Screen::Size() * 0.5f + Vec2(seen) * PixelsPerUnit(seen.z), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    // Divides by the scale that WorldToScreen multiplied by, so `screen.z` must be the depth, not
    // a clip-space value.
    const Vec2 across = (Vec2(screen) - Screen::Size() * 0.5f) / PixelsPerUnit(screen.z);
    return GetNode().DrawPosition() + GetNode().Rotation() * Vec3(across, screen.z);
}

float Camera::PixelsPerUnit(float depth) const {
    // The depth plays no part in an orthographic view.
    if (Orthographic)
        return kReferencePixelsPerUnit * Screen::PixelsPerReference();
    // A point level with the camera or behind it lands far off the screen, not at infinity.
    return Screen::Size().x * 0.5f / (std::max(depth, 0.001f) * HalfTangent(HorizontalFieldOfView));
}

} // namespace Kavren
