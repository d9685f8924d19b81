#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Kavren {

/// A date and time as the device's clock shows it, with no time zone.
using LocalTime = std::chrono::time_point<std::chrono::local_t, std::chrono::milliseconds>;
using UtcTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

/// The device's calendar clock and time zone. A host may replace the source of the current time.
namespace WallClock {
LocalTime Now();
LocalTime ToLocal(UtcTime time);
UtcTime ToUtc(LocalTime time);
void SetSource(std::function<UtcTime()> source);
} // namespace WallClock

} // namespace Kavren
