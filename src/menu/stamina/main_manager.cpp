#include "menu/stamina/main_manager.h"

#include "platform/core/math.h"
#include "shell/events/menu_events.h"
#include "shell/profile/profile.h"
#include "shell/utility/timer_utility.h"

#include <algorithm>

namespace Kavren::MainManager {

namespace {

namespace Key = Constant::Game;

constexpr std::int64_t WaitTime = 600;

int Vigor() {
    return ProfileReader::GetGlobalData(Key::Vigor);
}

bool StopResumeVigor() {
    return Vigor() >= kMaxVigor;
}

void ChangeVigor(int change) {
    ProfileReader::AddOrSubtract(Key::Vigor, change);
    GameEntry::Event().Fire(OnVigorChangeEvent{});
}

/// Begins a period, unless one is running.
void ResetVigorResumeTime() {
    if (ProfileReader::GetGlobalData(Key::HasResetResumeTime) != 0)
        return;
    ProfileSaver::SaveGlobalData(Key::VigorResume, TimerUtility::MenuClock());
    ProfileSaver::SaveGlobalData(Key::HasResetResumeTime, 1);
}

void ResetVigorResumeTrigger() {
    ProfileSaver::SaveGlobalData(Key::HasResetResumeTime, 0);
}

} // namespace

void Init() {
    // A stamp that cannot be used is dropped here, so that it starts a new period rather than paying every
    // period since the clock's start.
    ProfileReader::GetGlobalData(Key::VigorResume);
    if (GameEntry::Setting().Has(Key::VigorResume))
        return;
    ProfileSaver::SaveGlobalData(Key::VigorResume, 0);
    ResetVigorResumeTrigger();
}

bool HasEnoughVigorToEnterGame() {
    if (Vigor() < kRunVigor)
        return false;
    ChangeVigor(-kRunVigor);
    return true;
}

std::optional<std::int64_t> ResumeVigor() {
    if (StopResumeVigor())
        return std::nullopt;
    ResetVigorResumeTime();

    const std::int64_t now = TimerUtility::MenuClock();
    std::int64_t stamp = ProfileReader::GetGlobalData(Key::VigorResume);
    if (now > stamp + WaitTime) {
        const std::int64_t periods = (now - stamp) / WaitTime;
        // The point comes a second after 00:00:00; that second must not be missing from the next countdown.
        stamp += WaitTime * periods + 1;
        ProfileSaver::SaveGlobalData(Key::VigorResume, SaturateToInt(stamp));
        AddVigor(SaturateToInt(std::min(periods, std::int64_t{kMaxVigor} - Vigor())));
        if (StopResumeVigor())
            return std::nullopt;
    }
    return stamp + WaitTime - now;
}

void AddVigor(int amount) {
    ChangeVigor(amount);
    if (StopResumeVigor())
        ResetVigorResumeTrigger();
}

} // namespace Kavren::MainManager
