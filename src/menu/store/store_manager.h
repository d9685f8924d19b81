#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// The store's side of the save: what is on offer on each rack, and the moments that its timers count from.
namespace Kavren::StoreManager {

constexpr int kRackCount = 3;
constexpr int kOffersPerRack = 4;

/// The Store rows still on offer, in display order: the saved ones, or else a first draw.
std::vector<int> GetCurrentGroupItems(int groupid);
/// Draws four different offers and saves them.
std::vector<int> GetNewGroupItems(int groupid);
void SaveCurrentGroupItems(int groupid, const std::vector<int>& itemids);

/// The store's moments are milliseconds, as `TimerUtility::ConvertDateTimeToLong` counts them.
std::int64_t Now();
std::optional<std::int64_t> ReadMoment(const char* key);

} // namespace Kavren::StoreManager
