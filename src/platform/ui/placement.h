#pragma once

#include "platform/ui/canvas.h"

#include <array>
#include <utility>
#include <vector>

namespace Kavren {

class Control;
struct Sprite;

/// Where a shown UI node is on the screen, and what it inherits from those above it.
struct Placement {
    Vec2 ToScreen(Vec2 local) const { return Origin + Axes * local; }
    /// The screen rectangle around a rectangle in the node's own space.
    Rect ToScreen(const Rect& local) const;
    /// What the masks leave of the node's rectangle, in screen pixels.
    Rect VisibleArea() const;

    Node* Target = nullptr;
    /// In the node's own space.
    Rect Area;
    Vec2 Origin{0};
    glm::mat2 Axes{1};
    Rect Clip;
    Rgba Tint;
    bool Interactable = true;
    bool Blocks = true;
    const Control* OwnControl = nullptr;
    std::pair<SortingLayer, int> Order{SortingLayer::Default, 0};
};

/// A pressed control is drawn sunken, but must not shrink away from under the finger.
enum class PlaceFor { Drawing, Touching };

/// Every active UI node, back to front.
std::vector<Placement> PlaceAll(PlaceFor purpose);

Rect BoundsOf(const std::array<Vec2, 4>& points);
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}
inline bool IsEmpty(const Rect& rect) {
    return rect.Max.x <= rect.Min.x || rect.Max.y <= rect.Min.y;
}

} // namespace Kavren
