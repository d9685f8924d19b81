#pragma once

#include "platform/core/math.h"

namespace Kavren {

/// The one finger that the UI follows, in screen pixels from the lower left corner.
struct PointerEvent {
    Vec2 Position{0};
    Vec2 Delta{0};
    Vec2 PressPosition{0};
};

/// A component with this interface hears the fingers that land on its node or below it. Every enabled handler
/// of the nearest node that has one is told.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger is lifted, and also when the touch is cancelled or turns into a drag of a parent.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Pressed and released on the same element without a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// The same for drags, which may be heard further up than the press: a list scrolls from any of its buttons.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace Kavren
