#pragma once

#include "platform/scene/node.h"
#include "platform/ui/placement.h"

namespace Kavren {

/// The front node that stops a finger at `point`, if any.
const Placement* HitTest(const std::vector<Placement>& placements, Vec2 point);
/// Where a finger counts as on that node, in screen pixels.
Rect TouchArea(const Placement& placement);

/// The enabled components of `node` that have the interface.
template <class Handler>
std::vector<Handle<Component>> HandlersOf(const Node& node) {
    std::vector<Handle<Component>> handlers;
    for (const auto& component : node.Components())
        if (component->IsLive() && dynamic_cast<Handler*>(component.get()))
            handlers.emplace_back(component.get());
    return handlers;
}

/// Whether its canvas takes it out of the hierarchy's order.
bool IsLifted(const Node& node);

/// `from` or the nearest node above it that has such a handler. The search ends at a lifted node: a popup
/// must not press what it happens to hang under, and a lifted item must not scroll itself off the screen.
template <class Handler>
Node* NearestWith(Node* from) {
    for (Node* node = from; node; node = node->Parent()) {
        if (!HandlersOf<Handler>(*node).empty())
            return node;
        if (IsLifted(*node))
            break;
    }
    return nullptr;
}

} // namespace Kavren
