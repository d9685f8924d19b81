#pragma once

#include "platform/core/wall_clock.h"

#include <cstdint>
#include <string>

/// Conversions between clock times and the stamps that the save holds.
namespace Kavren::TimerUtility {

std::int64_t ConvertUnixTimeStamp(LocalTime time);
/// Milliseconds on the local clock since it showed the start of 1970 UTC.
std::int64_t ConvertDateTimeToLong(LocalTime time);
LocalTime ConvertLongToDateTime(std::int64_t milliseconds);

/// The clock of the menu's timers: whole seconds since 2018-01-01 00:00 local time.
int MenuClock();
/// A countdown as hours, minutes and seconds: "00:09:59".
std::string ClockText(std::int64_t seconds);

} // namespace Kavren::TimerUtility
