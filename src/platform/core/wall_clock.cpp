#include "platform/core/wall_clock.h"

#include <ctime>

namespace Kavren::WallClock {

namespace {
std::function<UtcTime()> s_Source;

std::chrono::seconds ZoneOffsetAt(UtcTime time) {
    const auto seconds =
        static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count());
    std::tm parts{};
    return std::chrono::seconds(localtime_r(&seconds, &parts) ? parts.tm_gmtoff : 0);
}
} // namespace

LocalTime Now() {
    return ToLocal(s_Source
                       ? s_Source()
                       : std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()));
}

LocalTime ToLocal(UtcTime time) {
    return LocalTime(time.time_since_epoch() + ZoneOffsetAt(time));
}

UtcTime ToUtc(LocalTime time) {
    // The offset depends on the answer; a second round gets it right near a change of summer time.
    const UtcTime guess(time.time_since_epoch());
    return guess - ZoneOffsetAt(guess - ZoneOffsetAt(guess));
}

void SetSource(std::function<UtcTime()> source) {
    s_Source = std::move(source);
}

} // namespace Kavren::WallClock
