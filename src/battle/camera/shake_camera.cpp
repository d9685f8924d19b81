/*
 * Jolts the camera node and then restores the rotation stored in `Awake`, so that repeated shakes
 * add up to no lasting tilt.
 */
#include "battle/camera/shake_camera.h"

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace Kavren {

void ShakeCamera::Awake() {
    cam = &GetNode();
    quaternion = cam->Rotation();
}

void ShakeCamera::shakeCamera() {
    if (cam)
        Tween::ShakeRotation(*cam, 0.1f, 1).OnComplete([] { cam->SetRotation(quaternion); });
}

} // namespace Kavren
