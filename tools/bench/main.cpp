// Measures the real game against its budgets. It only reports: timings depend on the machine.

#include "battle/hero/player_logic.h"
#include "drive/battle.h"
#include "drive/bot/bot.h"
#include "drive/reports.h"
#include "monsters/monster_logic.h"
#include "platform/host/folders.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

#include <fmt/core.h>

namespace Kavren {
namespace {

// Frames in a second of game time; the lengths of play below are counts of frames.
constexpr int kSecond = 60;
constexpr double kTimeToRegainStamina = 24 * 60 * 60;

// With `isLeast`, the budget is a floor instead of a ceiling. Meeting it exactly counts as within,
// and a miss is only marked in the output.
void Print(std::string_view figure, double value, std::string_view unit, double budget,
           bool isLeast = false) {
    const bool within = isLeast ? value >= budget : value <= budget;
    fmt::print("{:<46}{:>10.5g} {:<7}{:>8} {:<7g}{}\n", figure, value, unit, isLeast ? "at least" : "at most",
               budget, within ? "" : "MISSED");
    // Shows each figure as soon as it is measured, as the later ones can take a while.
    std::fflush(stdout);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The clock is moved on by a day first, so that repeated runs do not end for want of stamina.
void StartRun(Driver& driver, Bot& bot) {
    driver.MoveClock(kTimeToRegainStamina);
    bot.ClearMenu();
    driver.Start(RunKind::Chapter);
}

void LeaveRun(Driver& driver) {
    for (const char* button : {"PauseButton", "HomeButton", "YesButton"})
        driver.Tap(button, 5 * kSecond);
    driver.WaitForMenu();
    // Lets three more seconds of frames pass in the menu before the caller counts anything.
    driver.Frames(3 * kSecond);
}

void MeasureWholeRun(Bot& bot) {
    RunResult run;
    const double seconds = SecondsOf([&] { run = bot.Run(RunKind::Chapter); });
    // Game time over real time: 36,000 frames are 600 seconds of play, and if they took 5 seconds,
    // the figure is 120.
    Print(fmt::format("a whole run with the bot ({} in room {})", NameOf(run.Outcome), run.Room),
          run.Frames / (seconds * kSecond), "x real", 100, true);
}

// Goes from the menu into a run and back again and again, counting what is alive each time. The
// comparison starts from visit 2, so that what is made once and then kept does not pass for
// growth. With a budget of 0, a single object gained is a miss.
void MeasureGrowth(Driver& driver, Bot& bot) {
    const auto visitMenu = [&] {
        StartRun(driver, bot);
        bot.Play(8 * kSecond);
        // Waits until just one form is left before `LeaveRun` taps its way out.
        bot.PlayUntil([&] { return driver.Forms().size() == 1; }, 30 * kSecond);
        LeaveRun(driver);
        return std::array{Scene::NodeCount(), Tween::Count(), Framework::Get().Events.SubscriptionCount()};
    };
    const std::array second = visitMenu();
    std::array last = second;
    for (int visit = 3; visit <= 50; ++visit)
        last = visitMenu();
    constexpr std::array kNames = {"nodes", "tweens", "subscriptions"};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        Print(fmt::format("{} gained from menu visit 2 to 50", kNames[i]), last[i] - second[i], "", 0);
}

/// A boss, twelve monsters and a hero with every bullet skill.
void FillBusyRoom(Driver& driver) {
    for (const int skill : {6, 7, 7, 10, 11, 11, 12, 14, 15, 15, 29}) {
        Battle::Learn(skill);
        driver.Frames(1);
    }
    constexpr int kBoss = 33;
    constexpr std::array kMonsters = {1, 2, 4, 6, 7, 8, 9, 13, 14, 20, 25, 27};
    Battle::Spawn(driver, kBoss, {0, 12});
    // Rows of four, 2 units apart, starting at (-3, 6): monster 5 stands at (-1, 8). The last row
    // is at y = 10, in front of the boss at 12.
    for (std::size_t i = 0; i < kMonsters.size(); ++i)
        Battle::Spawn(driver, kMonsters[i], Vec2(-3, 6) + 2.f * Vec2(i % 4, i / 4));
}

/// Nobody may die, or the room would not stay busy.
void BusyFrame(Driver& driver) {
    constexpr std::int64_t kPlenty = 1'000'000;
    PlayerData& hero = *Battle::Hero()->m_PlayerData;
    hero.HpValue = hero.maxHpValue = kPlenty;
    // The list is fetched anew each frame, so monsters that have joined since are covered too.
    for (MonsterLogic* monster : Battle::Monsters())
        monster->m_MonsterData->Hp = monster->m_MonsterData->MaxHp = kPlenty;
    driver.Frames(1);
}

void MeasureBusyRoom(Driver& driver, Bot& bot) {
    StartRun(driver, bot);
    FillBusyRoom(driver);
    for (int frame = 0; frame < 5 * kSecond; ++frame)
        BusyFrame(driver);
    // The result is dropped on purpose: it takes away the times of the start and the five seconds
    // of settling, so that the next call covers the 60 measured seconds alone.
    driver.TakeFrameTimes();
    for (int frame = 0; frame < 60 * kSecond; ++frame)
        BusyFrame(driver);
    const FrameTimes logic = driver.TakeFrameTimes();
    Print("busy room: logic, mean", logic.Mean, "ms", 0.25);
    Print("busy room: logic, 99th percentile", logic.P99, "ms", 1);
    // This has to stay ahead of the first `Draw`, or the figure would include what drawing loads.
    Print("memory before anything is drawn", ResidentMegabytes(), "MB", 80);

    constexpr int kDrawnFrames = 5 * kSecond;
    DrawStats most;
    // A window pays this at its start: the graphics driver, the shaders and the pictures.
    Print("the first picture, on top of the start", SecondsOf([&] { most = driver.Host().Draw(); }), "s",
          0.5);
    // Logic and drawing are timed together: 300 frames in 2.5 seconds make 120 fps.
    const double seconds = SecondsOf([&] {
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            BusyFrame(driver);
            const DrawStats drawn = driver.Host().Draw();
            // The two maxima are kept apart and may come from different frames; the first picture
            // counts as well.
            most = {std::max(most.DrawCalls, drawn.DrawCalls), std::max(most.Triangles, drawn.Triangles)};
        }
    });
    Print("busy room: most draw calls", most.DrawCalls, "", 150);
    Print("busy room: most triangles", most.Triangles, "", 40'000);
    Print("busy room: drawn at 540 x 960", kDrawnFrames / seconds, "fps", 60, true);
}

void MeasureWebSite() {
    const std::filesystem::path site = ProgramFolder() / "../web/site";
    if (!std::filesystem::exists(site)) {
        fmt::print("web download: not measured, since the site has not been built\n");
        return;
    }
    // Adds up the sizes of the files as they lie on disk, in megabytes of a million bytes.
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(site))
        bytes += entry.is_regular_file() ? static_cast<double>(entry.file_size()) : 0;
    Print("web download", bytes / 1e6, "MB", 12);
}

void Measure() {
    // An optional lets the driver be built inside the timed call and still live on for the other
    // measurements, which all use this one.
    std::optional<Driver> driver;
    Print("start to the menu", SecondsOf([&] { driver.emplace(HeadlessOptions()).WaitForMenu(); }), "s", 0.5);
    Bot bot(*driver, 1);
    bot.ClearMenu();
    Print("menu to the first room", SecondsOf([&] { driver->Start(RunKind::Chapter); }), "s", 0.5);
    MeasureWholeRun(bot);
    MeasureGrowth(*driver, bot);
    MeasureBusyRoom(*driver, bot);
    MeasureWebSite();
}

} // namespace
} // namespace Kavren

// A missed budget still returns 0; only an exception, which cuts the measuring short, returns 1.
int main() {
    try {
        Kavren::Measure();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kavren-bench: {}\n", error.what());
        return 1;
    }
}
