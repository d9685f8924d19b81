// The game boots once in a process, so each save is played in a child.
#include "drive/bot/bot.h"
#include "soak/fuzz/targets.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <span>

// The linker's bounds of libFuzzer's coverage counters; null in a build without them.
extern "C" __attribute__((weak)) char __start___sancov_cntrs[], __stop___sancov_cntrs[];

namespace Kavren {

namespace {

constexpr unsigned kSecondsUntilHung = 60;

// Returns false for a control that is absent or cannot be tapped, so a walk through the menu can
// carry on without it.
bool TapIfThere(Driver& game, std::string_view name) {
    const std::optional<Element> control = game.Find(name);
    if (!control || !control->Tappable)
        return false;
    game.Tap(control->Area.Center());
    game.Frames(5);
    return true;
}

void Play(Driver& game) {
    game.WaitForMenu();
    game.Frames(30);
    if (TapIfThere(game, "ContinueButton")) {
        game.WaitFor(
            "the run to continue", [&] { return game.IsOpen("GameOnForm"); }, 600);
    } else {
        // The order matters: a control such as "UpgradeButton" can only be tapped if it is there
        // once the taps before it have been made.
        for (const char* name :
             {"Store", "Equipment", "EquipmentSlotItem", "UpgradeButton", "Close", "Technology",
              "TrainButton", "Mission", "EndlessTab", "Battle", "StartButton"})
            TapIfThere(game, name);
    }
    Bot(game, 1).Play(480);
}

[[noreturn]] void PlayAndExit(const std::filesystem::path& folder, std::span<char> counters, char* shared) {
    // A handler set by the parent survives the fork. The default action makes the alarm kill a
    // hung child, which the parent then sees as a nonzero status.
    std::signal(SIGALRM, SIG_DFL);
    alarm(kSecondsUntilHung);
    try {
        Driver game({.SaveFolder = folder});
        Play(game);
    } catch (const std::exception& error) {
        fmt::print("the game gave up: {}\n", error.what());
        // _exit flushes no streams, so the message would be lost without this.
        std::fflush(stdout);
        _exit(1);
    }
    // Reached only when the play ended without an exception. _exit then skips the exit handlers
    // and static destructors inherited from the parent.
    std::copy(counters.begin(), counters.end(), shared);
    _exit(0);
}

} // namespace

void FeedSave(std::string_view bytes) {
    // What the child has covered comes back through shared memory, or the fuzzer would search blindly.
    const std::span<char> counters(+__start___sancov_cntrs, +__stop___sancov_cntrs);
    // Mapped once and reused for each input. The extra byte keeps the length above zero in a build
    // without counters, as mmap refuses a length of 0.
    static char* const shared = static_cast<char*>(
        mmap(nullptr, counters.size() + 1, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

    // The process id keeps fuzzers that run side by side out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("kavren-fuzz-{}", getpid());
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "save.json", std::ios::binary) << bytes;

    const pid_t child = fork();
    if (child == 0)
        PlayAndExit(folder, counters, shared);
    // Starts as a failure, so that a fork that failed, which skips the wait, is reported too. The
    // wait is repeated only when a signal interrupts it.
    int status = -1;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Comes before the check of the status, since the abort would leave the folder behind.
    std::filesystem::remove_all(folder);
    if (status != 0) {
        fmt::print("the game ended with wait status {}\n", status);
        std::fflush(stdout);
        std::abort();
    }
    // Overwriting suffices, because the child began with the counts that the parent had at the
    // fork.
    std::copy_n(shared, counters.size(), counters.begin());
}

} // namespace Kavren
