#pragma once

#include "platform/ui/draw_list.h"

#include <string>
#include <vector>

namespace Kavren {

class Node;

/// A visible text or control, as a player would meet it.
struct UiElement {
    Node* Target = nullptr;
    /// In screen pixels, cut to what is visible.
    Rect Area;
    /// Without colour tags; for a control, its first text.
    std::string Content;
    /// A tap at its centre would reach it.
    bool Tappable = false;
};

/// Input, layout and drawing of everything under the root canvas. Points are screen pixels from the lower
/// left corner. None of it needs a display.
namespace Ui {
/// Lets templates name the components of the UI.
void RegisterComponents();

/// Touches are queued, and reach the controls at the start of the next frame.
void Press(Vec2 point);
void Move(Vec2 point);
void Release();
/// Ends the touch without a click.
void Cancel();
Vec2 PointerPosition();

/// For the frame loop: the queued touches first, and pending layouts at the end of the frame.
void ProcessInput();
void UpdateLayout();

void BuildDrawList(UiDrawList& list);
std::vector<UiElement> Elements();
/// Where a shown node's rectangle is on the screen, before masks cut it. Empty when it is not shown.
Rect AreaOf(Node& target);
/// How far from the centre of what it shows, up to `most` pixels each way, a tap still reaches the node:
/// the cross through its centre, in screen pixels. Empty when the node is not shown.
Rect Reach(Node& target, float most);
} // namespace Ui

} // namespace Kavren
