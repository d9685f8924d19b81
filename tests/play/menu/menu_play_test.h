#pragma once

#include "platform/scene/node.h"
#include "play/fixture/play_test.h"

namespace Kavren {

/// A play test that stays in or around the main menu.
class MenuPlayTest : public PlayTest {
protected:
    /// A player who has reached that chapter and is through with the tutorials.
    void BootAtChapter(int chapter) {
        SkipTutorials();
        Save().SetInt("CurrentUnlockChapter", chapter);
        Boot();
    }

    /// Into a run and out again by the pause form.
    void LeaveAndReturn() {
        StartChapter();
        Tap("PauseButton");
        Tap("HomeButton");
        Tap("YesButton");
        WaitForFormToClose("GameOnForm");
        Game().WaitForMenu();
    }

    /// Also on what does not take taps.
    void TapOver(std::string_view name) {
        const Rect area = Game().Find(name).value().Area;
        Game().Tap((area.Min + area.Max) * 0.5f);
    }

    /// After the badges have had their second to look.
    bool IsLit(std::string_view control) {
        Seconds(1.1);
        return Game().Find(control).value().Target->Require("RedDot").ActiveInHierarchy();
    }

    std::string LastToast() {
        const std::vector<std::string> toasts = Logged(LogKind::Toast);
        return toasts.empty() ? "" : toasts.back();
    }
};

} // namespace Kavren
