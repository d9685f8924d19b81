#pragma once

#include "platform/core/registry.h"
#include "platform/scene/node.h"

namespace Kavren {

/// The tree of all nodes, and the calls of their components in each phase of a frame.
namespace Scene {
/// Its children are the loaded scenes: the boot scene, which stays, and the current one.
Node& Root();
/// The parent of nodes made without one; they go when it is unloaded. The root until one is set.
Node& Current();
void SetCurrent(Node& scene);

/// The first active node of that name or tag, in hierarchy order.
Node* Find(std::string_view name);
Node* FindWithTag(std::string_view tag);
/// `Find` for a node that the scene must have. Throws `AssetError`.
Node& Require(std::string_view name);

/// The components that templates may name.
Registry<Component>& Components();
int NodeCount();

/// The phases of a frame, for the frame loop. Components are called in creation order. Each phase first
/// starts the new ones; `LateUpdate` ends by freeing what was destroyed in the frame.
void FixedUpdate();
void Update();
void LateUpdate();
} // namespace Scene

} // namespace Kavren
