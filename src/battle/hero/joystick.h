#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

#include <vector>

namespace Kavren {

class Image;
struct Sprite;

/// Hears the joystick.
class JoystickListener : public Component {
public:
    virtual void OnJoyStickMoveEnter() = 0;
    /// Every physics step while it is held: a unit direction on the ground, or zero.
    virtual void OnJoyStickMove(Vec3 direction) = 0;
    virtual void OnJoyStickMoveEnd() = 0;
};

/// The floating joystick, on a node that covers the screen. Its base jumps under the finger; how far the knob
/// is pulled makes no difference to the hero's speed.
class Joystick final : public Component, public IPointerHandler {
public:
    void Bind(Fields& fields) override;
    void Awake() override;
    void FixedUpdate() override;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    Handle<JoystickListener> Listener;

private:
    void ShowHeld(bool held);

    /// The knob while held, and at rest.
    std::vector<const Sprite*> StickSprites;
    Image* Main = nullptr;
    /// The arrow that turns with the drag.
    Node* direction = nullptr;
    Node* JoyParent = nullptr;

    bool IsDraging = false;
    Vec2 joyOriPos{0};
    Vec2 StartInputPosition{0};
};

} // namespace Kavren
