#pragma once

namespace Kavren {

/// Makes the game's components known to templates.
void RegisterGameComponents();

// Each folder lists its own.
void RegisterBattleComponents();
void RegisterLevelComponents();
void RegisterMenuComponents();

} // namespace Kavren
