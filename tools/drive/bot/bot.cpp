#include "drive/bot/bot.h"

#include "drive/battle.h"
#include "drive/bot/camp.h"
#include "drive/bot/choices.h"
#include "levels/forms/game_on_form.h"
#include "levels/game/game_base.h"
#include "platform/ui/control.h"
#include "shell/game_entry.h"
#include "shell/profile/profile.h"

#include <numeric>

namespace Kavren {

namespace {

/// Forms take longer to read than a bullet to see.
constexpr int kReadingFrames = 20;
constexpr int kMenuFrames = 60 * 60;
/// No room takes this long, unless something is wrong.
constexpr int kRoomFrames = 10 * 60 * 60;
/// Two hours, since an endless run need never end by itself.
constexpr int kRunFrames = 2 * 60 * 60 * 60;
constexpr int kMaxChapterRuns = 50;

/// The carousel shows a chapter not reached yet, which greys out the start button while the rest of the
/// panel takes taps.
bool ShowsLockedChapter(const Driver& driver) {
    const std::optional<Element> start = driver.Find("StartButton");
    const std::optional<Element> rewards = driver.Find("tipsBtn");
    const Control* button = start ? start->Target->Get<Control>() : nullptr;
    return button && !button->Interactable && rewards && rewards->Tappable;
}

/// Across the chapter's picture, which lies between its name and the start button, from left to right.
void SwipeToEarlierChapter(Driver& driver) {
    constexpr int kSwipeFrames = 10;
    const Rect start = driver.Find("StartButton")->Area;
    const Rect title = driver.Find("Ribbon/Title")->Area;
    const float y = (title.Max.y + start.Min.y) / 2;
    driver.Drag({start.Min.x, y}, {start.Max.x, y}, kSwipeFrames);
}

} // namespace

std::string_view NameOf(RunOutcome outcome) {
    constexpr std::array<std::string_view, 3> kNames = {"won", "died", "stuck"};
    return kNames[static_cast<int>(outcome)];
}

int CampaignResult::Runs() const {
    return std::accumulate(ChapterRuns.begin(), ChapterRuns.end(), 0);
}

void Bot::Play(int frames) {
    PlayUntil([] { return false; }, frames);
}

bool Bot::PlayUntil(const std::function<bool()>& done, int maxFrames) {
    bool isDone = done();
    for (int frame = 0; !isDone && frame < maxFrames; ++frame) {
        Act();
        m_Driver.Frames(1);
        isDone = done();
    }
    m_Thumb.Lift();
    return isDone;
}

void Bot::Act() {
    const std::vector<FormLogic*> forms = GameEntry::UI().All();
    const PlayerLogic* hero = Battle::Hero();
    if (m_Thumb.IsTapping() || forms.empty() || Framework::Get().Ads.IsShowing()) {
        m_Thumb.Lift();
    } else if (hero && dynamic_cast<GameOnForm*>(forms.back())) {
        m_ReadingFrames = 0;
        m_Thumb.Steer(m_Fighter.Steer(*hero));
    } else if (++m_ReadingFrames >= kReadingFrames) {
        m_ReadingFrames = 0;
        m_Thumb.Lift();
        if (const std::optional<Element> choice = ChooseControl(m_Driver, m_Options, m_Random))
            m_Thumb.Press(choice->Area.Center());
    }
}

void Bot::ClearMenu() {
    m_Driver.WaitForMenu();
    // The tutorial comes up a moment after the menu.
    Play(kReadingFrames);
    const auto isClear = [this] { return m_ReadingFrames == kReadingFrames - 1 && IsMenuClear(m_Driver); };
    const auto isClearOrLocked = [&] { return isClear() || ShowsLockedChapter(m_Driver); };
    // Each swipe goes back a page at least, and the first chapter is always open.
    for (int swipes = 0; PlayUntil(isClearOrLocked, kMenuFrames); ++swipes) {
        if (isClear())
            return;
        if (swipes == kChapterCount)
            break;
        SwipeToEarlierChapter(m_Driver);
    }
    throw DriveError("the bot finds no way to the menu's start button");
}

RunResult Bot::Run(RunKind kind) {
    const std::int64_t start = m_Driver.Host().FrameCount();
    if (!Battle::Hero()) {
        ClearMenu();
        m_Driver.Start(kind);
    }

    RunResult result;
    bool alive = true;
    int framesInRoom = 0;
    const auto isOver = [&] {
        const PlayerLogic* hero = Battle::Hero();
        if (!hero)
            return true;
        alive = !hero->IsDead();
        framesInRoom = GameBase::Level == result.Room ? framesInRoom + 1 : 0;
        result.Room = GameBase::Level;
        return framesInRoom > kRoomFrames;
    };
    PlayUntil(isOver, kRunFrames);
    if (!Battle::Hero()) {
        result.Outcome = alive ? RunOutcome::Won : RunOutcome::Died;
        m_Driver.WaitForMenu();
    }
    result.Frames = static_cast<int>(m_Driver.Host().FrameCount() - start);
    return result;
}

CampaignResult Bot::Campaign() {
    CampaignResult result;
    for (;;) {
        ClearMenu();
        Camp(m_Driver).Prepare();
        const int chapter = ProfileReader::PlayingChapter();
        result.ChapterRuns.resize(chapter);
        const int runs = ++result.ChapterRuns.back();
        result.Outcome = Run(RunKind::Chapter).Outcome;
        if (result.Outcome == RunOutcome::Stuck ||
            (result.Outcome == RunOutcome::Won ? chapter == kChapterCount : runs == kMaxChapterRuns))
            return result;
    }
}

} // namespace Kavren
