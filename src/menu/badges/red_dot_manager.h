#pragma once

/// What the red dots of the menu's modules ask: is there something to claim, buy or open in there?
namespace Kavren::RedDotManager {

bool ReturnMissionModuleRedDot();
bool ReturnTrainingModuleRedDot();
/// Fragments to compose, or an accessory to upgrade.
bool ReturnEquipModuleRedDot();
/// A treasure box that is free, or that a key or a video would open.
bool ReturnBattleModuleRedDot();

} // namespace Kavren::RedDotManager
