#include "menu/main/procedure_utlity.h"

#include "platform/core/math.h"
#include "shell/profile/profile.h"
#include "shell/utility/timer_utility.h"

#include <algorithm>

namespace Kavren::ProcedureUtlity {

namespace {

namespace Key = Constant::Game;
using std::chrono::days;

constexpr int m_reduceValue = 20;
constexpr int m_restoreNormalAds = 3;
constexpr int m_restoreAdvenceAds = 1;
constexpr int m_endlessPlayTimes = 3;
constexpr int m_oneWeekValue = 7;

int WholeDaysSince(LocalTime start) {
    return SaturateToInt(std::int64_t{std::chrono::duration_cast<days>(WallClock::Now() - start).count()});
}

/// The midnight that began the player's first day.
LocalTime FirstDay(Settings& settings) {
    const std::int64_t today =
        TimerUtility::ConvertDateTimeToLong(std::chrono::floor<days>(WallClock::Now()));
    const std::int64_t stamp = settings.GetLong(Key::TimeStampRecord, today);
    settings.SetLong(Key::TimeStampRecord, stamp);
    return TimerUtility::ConvertLongToDateTime(stamp);
}

void ResetDay(Settings& settings, int day) {
    settings.SetInt(Key::TimeNodeOfDay, day);
    settings.SetInt(Key::RestTimesToPlayEndlessMode, m_endlessPlayTimes);
    settings.SetInt(Key::AdsNormalTimes, m_restoreNormalAds);
    settings.SetInt(Key::AdsAdvenceTimes, m_restoreAdvenceAds);
    settings.SetInt(Key::EndlessPassCount,
                    std::max(settings.GetInt(Key::EndlessPassCount), m_reduceValue) - m_reduceValue);
}

void ResetWeek(Settings& settings, int week, int passCount) {
    settings.SetInt(Key::TimeNodeOfWeek, week);
    settings.SetInt(Key::EndlessPassCount, std::max(passCount, 0));
}

} // namespace

void ResetTotal() {
    Settings& settings = GameEntry::Setting();
    const LocalTime firstDay = FirstDay(settings);

    // Each node is read before it is looked for, so that one that cannot be used counts as missing now as it
    // will at the next start. A missing node is the first day's, unless it was lost after that: then it is
    // today's, so that the next start does not reset the day once more.
    const int day = WholeDaysSince(firstDay);
    const int lastDay = settings.GetInt(Key::TimeNodeOfDay);
    if (!settings.Has(Key::TimeNodeOfDay) || day > lastDay)
        ResetDay(settings, day);

    const days sinceMonday = std::chrono::weekday(std::chrono::floor<days>(firstDay)) - std::chrono::Monday;
    const int week = WholeDaysSince(firstDay - sinceMonday) / m_oneWeekValue;
    const int lastWeek = settings.GetInt(Key::TimeNodeOfWeek);
    if (!settings.Has(Key::TimeNodeOfWeek))
        ResetWeek(settings, week, 0);
    else if (week > lastWeek)
        ResetWeek(settings, week, settings.GetInt(Key::EndlessPassCount) / 2);
}

bool isChestOpen(int kind) {
    const char* key = kind == 1 ? Key::AdsNormalTimes : kind == 2 ? Key::AdsAdvenceTimes : nullptr;
    if (!key || ProfileReader::GetGlobalData(key) <= 0)
        return false;
    ProfileReader::AddOrSubtract(key, -1);
    return true;
}

} // namespace Kavren::ProcedureUtlity
