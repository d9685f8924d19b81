#pragma once

#include "drive/bot/fighter.h"
#include "drive/bot/thumb.h"
#include "drive/driver.h"

namespace Kavren {

struct BotOptions {
    bool Dodges = true;
    /// To be revived.
    bool WatchesAds = true;
};

enum class RunOutcome { Won, Died, Stuck };
std::string_view NameOf(RunOutcome outcome);

struct RunResult {
    RunOutcome Outcome = RunOutcome::Stuck;
    int Room = 0;
    int Frames = 0;
};

struct CampaignResult {
    RunOutcome Outcome = RunOutcome::Stuck;
    /// The runs played in each chapter, from the first to the furthest.
    std::vector<int> ChapterRuns;

    int Runs() const;
};

/// Plays the game as a person would: it may look at the world, but acts only by touches, and only after a
/// reaction time. In a battle it fights and answers the forms; in the menu it follows the tutorial and
/// closes what is in its way.
class Bot {
public:
    Bot(Driver& driver, std::uint64_t seed, BotOptions options = {})
        : m_Driver(driver), m_Options(options), m_Random(seed), m_Fighter(seed, options.Dodges) {}

    /// Exactly that many frames. These all end with the finger lifted.
    void Play(int frames);
    /// False when `done` has not come true within `maxFrames`.
    bool PlayUntil(const std::function<bool()>& done, int maxFrames);
    /// From the menu, or from within a run, back to the menu. Throws `DriveError` when no run can be started.
    RunResult Run(RunKind kind);
    /// Plays the chapter that the menu shows, which moves on with each win, and prepares in between, until
    /// the last one is won. It ends as `Died` when one chapter has beaten it fifty times.
    CampaignResult Campaign();
    /// Plays until the menu's start button takes taps, swiping back from a chapter that is still locked.
    void ClearMenu();

private:
    void Act();

    Driver& m_Driver;
    BotOptions m_Options;
    Random m_Random;
    Thumb m_Thumb{m_Driver};
    Fighter m_Fighter;
    /// How long it has been looking at a form since its last tap.
    int m_ReadingFrames = 0;
};

} // namespace Kavren
