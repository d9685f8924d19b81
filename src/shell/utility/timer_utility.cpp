/*
 * Turns local clock readings into the numbers used by stamps and timers, and back; both
 * millisecond conversions share `Epoch`, so one undoes the other within the clamp.
 */
#include "shell/utility/timer_utility.h"

#include "platform/core/math.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kavren::TimerUtility {

namespace {

using std::chrono::duration_cast;

LocalTime Epoch() {
    return WallClock::ToLocal(UtcTime{});
}

} // namespace

std::int64_t ConvertUnixTimeStamp(LocalTime time) {
    return duration_cast<std::chrono::seconds>(WallClock::ToUtc(time).time_since_epoch()).count();
}

std::int64_t ConvertDateTimeToLong(LocalTime time) {
    // Both sides are local readings, so where the zone's offset has changed since, as with summer
    // time, this differs from Unix time.
    return (time - Epoch()).count();
}

LocalTime ConvertLongToDateTime(std::int64_t milliseconds) {
    // A damaged stamp must not overflow the sums that callers make with the result.
    constexpr std::int64_t kYear9999 = 253'370'764'800'000;
    return Epoch() + std::chrono::milliseconds(std::clamp(milliseconds, -kYear9999, kYear9999));
}

int MenuClock() {
    const std::chrono::local_days start{std::chrono::year{2018} / 1 / 1};
    // An int holds about 68 years of seconds, which lasts into 2086.
    return SaturateToInt(duration_cast<std::chrono::seconds>(WallClock::Now() - start).count());
}

std::string ClockText(std::int64_t seconds) {
    // Hours do not wrap at a day: 90000 gives 25:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

} // namespace Kavren::TimerUtility
