#pragma once

#include <cstdint>
#include <optional>

/// The rules of stamina ("Vigor"). A chapter run costs some, and below the cap one point comes back every
/// period, also while the game is closed: the save holds the second at which the running period began.
namespace Kavren::MainManager {

constexpr int kMaxVigor = 20;
/// The price of a chapter run.
constexpr int kRunVigor = 5;

/// At launch.
void Init();
/// Takes the price of a chapter run, if the player has it.
bool HasEnoughVigorToEnterGame();
/// Pays every period that has passed. Returns the seconds left of the running one; nothing at the cap.
std::optional<std::int64_t> ResumeVigor();
/// A reward, which may go beyond the cap.
void AddVigor(int amount);

} // namespace Kavren::MainManager
