#pragma once

namespace Kavren {

/// For the frame loop, after the tweens: moves animators, particles and trails on by one frame.
void UpdateVisuals();
/// Adds the drawn components to those that templates may name.
void RegisterVisualComponents();

} // namespace Kavren
