/*
 * Turns queued touches into pointer and drag calls on components. The `Ui` calls for touches just
 * append to `g_Touches`; `ProcessInput` plays them into the one `Finger`, which picks its handlers
 * at the press and keeps them until the lift. Press and drag are tracked apart, so a list can take
 * the finger over from a button inside it.
 */
#include "platform/scene/camera.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_system.h"

#include <utility>

namespace Kavren {
namespace {

/// In reference pixels.
constexpr float kDragThreshold = 20;

struct Touch {
    enum class Kind { Press, Move, Release, Cancel };

    Kind What;
    Vec2 Point{0};
};

/// Follows the one finger from its press to its release.
class Finger {
public:
    Vec2 Position() const { return m_Event.Position; }

    void Press(Vec2 point) {
        // Ends a press that is still open, without a click, and resets `m_Inside` so that
        // `SetInside(true)` below sends an enter.
        Lift(false);
        m_Event = {point, Vec2(0), point};
        const std::vector<Placement> placements = PlaceAll(PlaceFor::Touching);
        const Placement* hit = HitTest(placements, point);
        if (!hit || !hit->Interactable)
            return;
        // Looked up before the press target, because a node without a pointer handler can still be
        // dragged.
        if (const Node* draggable = NearestWith<IDragHandler>(hit->Target))
            m_DragHandlers = HandlersOf<IDragHandler>(*draggable);
        m_Pressed = NearestWith<IPointerHandler>(hit->Target);
        if (!m_Pressed)
            return;
        m_PressHandlers = HandlersOf<IPointerHandler>(*m_Pressed);
        m_PressedArea = TouchArea(*hit);
        SetInside(true);
        Tell(m_PressHandlers, &IPointerHandler::OnPointerDown);
    }

    void Move(Vec2 point) {
        m_Event.Delta = point - m_Event.Position;
        m_Event.Position = point;
        SetInside(m_PressedArea.Contains(point));
        // The threshold grows with the screen: at 2 pixels per reference pixel the finger must
        // travel more than 40.
        if (!m_Dragging && !m_DragHandlers.empty() &&
            distance(point, m_Event.PressPosition) > kDragThreshold * Screen::PixelsPerReference()) {
            m_Dragging = true;
            // A button in a scrolling list is let go without a click once the drag begins; a node
            // that handles both stays pressed.
            if (!m_Pressed || HandlersOf<IDragHandler>(*m_Pressed).empty())
                EndPress(false);
            Tell(m_DragHandlers, &IDragHandler::OnBeginDrag);
        }
        if (m_Dragging)
            Tell(m_DragHandlers, &IDragHandler::OnDrag);
    }

    void Lift(bool mayClick) {
        // The click is decided while `m_Dragging` still holds its value, so the end of a drag
        // doesn't click.
        EndPress(mayClick && !m_Dragging && IsOverPressed());
        if (std::exchange(m_Dragging, false))
            Tell(m_DragHandlers, &IDragHandler::OnEndDrag);
        m_DragHandlers.clear();
    }

private:
    using Handlers = std::vector<Handle<Component>>;

    /// Those that were hidden under the finger are told too, or they would stay held for ever.
    template <class Handler>
    void Tell(const Handlers& handlers, void (Handler::*message)(const PointerEvent&)) const {
        for (const Handle<Component>& component : handlers)
            if (auto* handler = dynamic_cast<Handler*>(component.Get()))
                (handler->*message)(m_Event);
    }

    bool IsOverPressed() const {
        if (!m_Pressed)
            return false;
        // Placed anew, because nodes may have moved or been covered since the press.
        const std::vector<Placement> placements = PlaceAll(PlaceFor::Touching);
        const Placement* hit = HitTest(placements, m_Event.Position);
        return hit && hit->Interactable && m_Pressed == NearestWith<IPointerHandler>(hit->Target);
    }

    void SetInside(bool inside) {
        if (std::exchange(m_Inside, inside) != inside)
            Tell(m_PressHandlers,
                 inside ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit);
    }

    void EndPress(bool click) {
        // The order is up, click, exit, and then the clearing, or the exit would reach nobody. A
        // second call finds no handlers and tells no one.
        Tell(m_PressHandlers, &IPointerHandler::OnPointerUp);
        if (click)
            Tell(m_PressHandlers, &IPointerHandler::OnPointerClick);
        SetInside(false);
        m_PressHandlers.clear();
        m_Pressed = nullptr;
    }

    PointerEvent m_Event;
    Handle<Node> m_Pressed;
    Rect m_PressedArea;
    Handlers m_PressHandlers;
    Handlers m_DragHandlers;
    bool m_Inside = false;
    bool m_Dragging = false;
};

std::vector<Touch> g_Touches;
Finger g_Finger;

} // namespace

void Ui::Press(Vec2 point) {
    g_Touches.push_back({Touch::Kind::Press, point});
}

void Ui::Move(Vec2 point) {
    g_Touches.push_back({Touch::Kind::Move, point});
}

void Ui::Release() {
    g_Touches.push_back({Touch::Kind::Release});
}

void Ui::Cancel() {
    g_Touches.push_back({Touch::Kind::Cancel});
}

Vec2 Ui::PointerPosition() {
    return g_Finger.Position();
}

void Ui::ProcessInput() {
    // A frame ends with the finger's release. What a click set going, such as a queued payment, is then done
    // before the next tap is heard.
    size_t handled = 0;
    for (bool released = false; handled < g_Touches.size() && !released; ++handled) {
        // A copy, since a handler that queues a touch may make the vector reallocate.
        const Touch touch = g_Touches[handled];
        released = touch.What == Touch::Kind::Release;
        if (touch.What == Touch::Kind::Press)
            g_Finger.Press(touch.Point);
        else if (touch.What == Touch::Kind::Move)
            g_Finger.Move(touch.Point);
        else
            g_Finger.Lift(released);
    }
    // Removes just what was played. Of press, release, press, the last one stays for the next
    // call, as do touches that handlers queued during the release.
    g_Touches.erase(g_Touches.begin(), g_Touches.begin() + static_cast<std::ptrdiff_t>(handled));
}

} // namespace Kavren
