/*
 * Measures, on two shapes of window, how large an area around each control really takes a tap, and
 * fails for one that is narrower than a fingertip. The tests walk through the menus and a battle
 * with taps, and bring up some battle forms by events or directly. ExpectFingertipWide looks at
 * the elements on the screen at that moment. The steps build on each other: a form is closed
 * before the next tap needs what lies behind it.
 */
#include "battle/hero/player_logic.h"
#include "levels/game/game_base.h"
#include "platform/scene/camera.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pointer.h"
#include "play/fixture/inventory_play_test.h"
#include "shell/events/battle_events.h"
#include "shell/events/level_events.h"
#include "shell/procedures/procedure_main.h"

namespace Kavren {
namespace {

struct Window {
    const char* Name;
    Vec2 Size;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside Window; without it a
// failing case would show the struct's bytes.
void PrintTo(const Window& window, std::ostream* out) {
    *out << window.Name;
}

/// Whatever a finger can work must take a tap anywhere within 60 reference pixels of its centre, across and
/// along, on every shape of screen. A control's picture may be smaller than that.
class TouchTargetTest : public InventoryPlayTest, public testing::WithParamInterface<Window> {
protected:
    TouchTargetTest() { Options.WindowSize = GetParam().Size; }

    void ExpectFingertipWide(std::string_view screen) {
        Seconds(0.5);
        const float half = 60 * Screen::PixelsPerReference();
        int checked = 0;
        for (const Element& element : Game().Elements()) {
            if (!element.Tappable || HandlersOf<IPointerHandler>(*element.Target).empty() ||
                IsScrolledPartlyAway(element))
                continue;
            ++checked;
            const Vec2 reach = Game().Reach(element, half).Size();
            // One pixel is left for rounding: at half a screen pixel to the reference pixel, half
            // is 30 and a reach of 59 passes.
            EXPECT_GE(std::min(reach.x, reach.y), 2 * half - 1)
                << screen << ": " << element.Path << " takes taps over " << reach.x << " x " << reach.y;
        }
        // Without this, a screen on which nothing was found would pass.
        EXPECT_GT(checked, 0) << screen;
    }

private:
    bool IsScrolledPartlyAway(const Element& element) {
        // Compares the visible part with the whole control; a difference of up to one pixel is
        // taken for rounding, more means that an edge is cut off.
        const Vec2 whole = Game().AreaOf(*element.Target).Size();
        return element.Area.Size().x < whole.x - 1 || element.Area.Size().y < whole.y - 1;
    }
};

TEST_P(TouchTargetTest, OnTheMenusScreens) {
    // The item fills a slot in the bag, which the last step taps.
    Own({{.ItemId = 1003}});
    Boot();
    ExpectFingertipWide("the battle tab");
    Tap("AddVigorButton");
    ExpectFingertipWide("the stamina panel");
    Tap("VigorPanel/Window/Close");
    Tap("BoxBtn");
    ExpectFingertipWide("the boxes");
    Tap("Page/Close");
    for (const char* tab : {"Store", "Technology", "Mission", "EndlessTab", "Equipment"}) {
        Tap(tab);
        ExpectFingertipWide(tab);
    }
    Tap("Store");
    Tap("Offer105");
    ExpectFingertipWide("an offer");
    Tap("Close");
    Tap("Equipment");
    Tap("EquipmentBag/Content/EquipmentSlotItem");
    ExpectFingertipWide("an item");
}

TEST_P(TouchTargetTest, OnTheBattlesForms) {
    Boot();
    StartChapter();
    ExpectFingertipWide("the HUD");
    Tap("PauseButton");
    Tap("HomeButton");
    ExpectFingertipWide("leaving the run");
    Tap("NoButton");
    Tap("ResumeButton");

    ProcedureMain& battle = *ProcedureMain::Current();
    PlayerData& hero = *battle.Game().m_MyPlayer->m_PlayerData;
    GameEntry::Event().Fire(OnLevelUpEvent{100, 100, 2, battle.Game().m_MyPlayer->m_PlayerData});
    WaitFor([&] { return IsTappable("RefreshButton"); });
    ExpectFingertipWide("the skill choice");
    Tap("Reel1");
    Tap("ReceiveBtn");
    WaitForFormToClose("SkillForm");

    battle.OpenForm(UIFormId::QuestionForm, 500);
    WaitFor([&] { return IsTappable("AnswerA"); });
    ExpectFingertipWide("a quiz");
    Tap("AnswerA");
    WaitFor([&] { return IsTappable("AcceptButton"); });
    ExpectFingertipWide("an offer");
    Tap("AcceptButton");
    WaitForFormToClose("QuestionForm");

    hero.HpValue = 0;
    GameEntry::Event().Fire(OnPlayerDeadEvent{OnPlayerDeadEvent::Sender::PlayerLogic});
    WaitFor([&] { return IsTappable("ReturnBtn"); });
    ExpectFingertipWide("the revival");
    Tap("ReturnBtn");
    WaitFor([&] { return IsTappable("Return_Btn"); });
    ExpectFingertipWide("the results");
}

// The window's name becomes part of the test's name, where GoogleTest accepts only letters, digits
// and underscores; hence At9By16.
INSTANTIATE_TEST_SUITE_P(, TouchTargetTest,
                         testing::Values(Window{"At9By16", {540, 960}}, Window{"At9By21", {540, 1260}}),
                         [](const auto& each) { return each.param.Name; });

} // namespace
} // namespace Kavren
