/*
 * Turns a drag on the screen into a heading for the `Listener`. A press puts the stick under the
 * finger and stores where the drag began; each fixed update measures the pointer from there, and
 * the release puts the parts back. `IsDraging` makes the updates idle between touches.
 */
#include "battle/hero/joystick.h"

#include "platform/scene/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

namespace Kavren {

namespace {
constexpr float maxRadius = 100;
}

void Joystick::Bind(Fields& fields) {
    fields.Required("StickSprites", StickSprites);
    // `ShowHeld` indexes both sprites without a check of its own.
    if (StickSprites.size() != 2)
        fields.Get("StickSprites").Fail("needs the held and the resting knob");
    fields.Required("Main", Main);
    fields.Required("direction", direction);
    fields.Required("JoyParent", JoyParent);
}

void Joystick::Awake() {
    // Stored because each press moves the whole stick; the release returns it here.
    joyOriPos = JoyParent->GetRect()->AnchoredPosition();
    ShowHeld(false);
}

void Joystick::OnPointerDown(const PointerEvent& pointer) {
    ShowHeld(true);
    if (Listener)
        Listener->OnJoyStickMoveEnter();
    StartInputPosition = pointer.Position;
    const Camera& camera = Scene::Require("Camera").Require<Camera>();
    JoyParent->SetPosition({Vec2(camera.ScreenToWorld({pointer.Position, 0})), JoyParent->Position().z});
}

void Joystick::FixedUpdate() {
    if (!IsDraging)
        return;
    // In reference pixels, so that the knob stays under the finger on every screen.
    const Vec2 drag = (Ui::PointerPosition() - StartInputPosition) / Screen::PixelsPerReference();
    const Vec2 heading = Normalized(drag);
    // The knob stops at the rim: a drag of (300, 400) has length 500 and heading (0.6, 0.8), which
    // puts it at (60, 80).
    Main->GetNode().SetLocalPosition({heading * std::min(length(drag), maxRadius), 0});
    // A zero drag has no angle, so the pointer keeps its last rotation.
    if (heading != Vec2(0)) {
        const float angle = AngleBetween(kUp, {drag, 0});
        // The angle has no sign, so the side comes from x: a drag to the right turns clockwise,
        // which is negative about z.
        direction->SetLocalRotation(Euler({0, 0, drag.x >= 0 ? -angle : angle}));
    }
    // Reports only the direction, not how far the knob is out. The screen's y becomes z on the
    // ground.
    if (Listener)
        Listener->OnJoyStickMove({heading.x, 0, heading.y});
}

void Joystick::OnPointerUp(const PointerEvent&) {
    ShowHeld(false);
    JoyParent->GetRect()->SetAnchoredPosition(joyOriPos);
    Main->GetNode().SetLocalPosition(kZero);
    direction->SetLocalPosition(kZero);
    direction->SetLocalRotation(kIdentity);
    if (Listener)
        Listener->OnJoyStickMoveEnd();
}

void Joystick::ShowHeld(bool held) {
    IsDraging = held;
    Main->Picture = StickSprites[held ? 0 : 1];
}

} // namespace Kavren
