/*
 * Touches are fed in at points measured from the screen's centre, and the tests check which button
 * was clicked or how far a list moved. Press, Move and Release are followed by Frames, which lets
 * them take effect, while Tap and Drag bundle such a sequence. Several tests stack elements on one
 * spot and hide or disable the front one to learn what lies behind it. Clicks collects the names
 * of the clicked buttons in order.
 */
#include "platform/ui/ui_fixture.h"

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace Kavren {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UiInput = UiFixture;

// The content is 2000 high in a window of 400, leaving 1600 to scroll. At rest First fills the
// window, and Second lies just below it with its centre at -400.
constexpr const char* kList = R"(
    {"name": "List", "rect": {"size": 400}, "components": {"Mask": {}, "ScrollView": {"content": "Content"}},
     "children": [{"name": "Content", "rect": {"anchor": "top-stretch", "pivot": [0.5, 1], "size": [0, 2000]},
       "children": [
         {"name": "First", "rect": {"anchor": "top", "pos": [0, -200], "size": 400}, "components": {"Button": {}}},
         {"name": "Second", "rect": {"anchor": "top", "pos": [0, -600], "size": 400}, "components": {"Button": {}}}]}]})";

TEST_F(UiInput, AClickNeedsPressAndReleaseOnTheSameShownButton) {
    Show(R"({"name": "A", "rect": {"pos": [-200, 0], "size": 200}, "components": {"Button": {}}},
            {"name": "B", "rect": {"pos": [200, 0], "size": 200}, "components": {"Button": {}}})");
    // Pressed on A and released on B, which clicks neither.
    Drag({-200, 0}, {200, 0}, 3);
    Ui::Press(OnScreen({200, 0}));
    Ui::Cancel();
    Ui::Press(OnScreen({-200, 0}));
    Frames();
    Named("A").SetActive(false);
    Ui::Release();
    Frames();
    EXPECT_THAT(Clicks, IsEmpty());
    // A normal tap still works, so the abandoned presses have left nothing behind.
    EXPECT_EQ(Tap({200, 0}), "B");
}

TEST_F(UiInput, AListenerMayDestroyItsButtonAndTwoTapsNeverShareAFrame) {
    Show(R"({"name": "Under", "rect": {"size": 200}, "components": {"Button": {}}},
            {"name": "Over", "rect": {"size": 200}, "components": {"Button": {}}})");
    // The listener removes itself and its button while it is being called.
    Named("Over").Get<Button>()->AddListener([this] {
        Named("Over").Get<Button>()->RemoveAllListeners();
        Named("Over").Destroy();
    });
    for (int tap = 0; tap < 2; ++tap) {
        Ui::Press(OnScreen({0, 0}));
        Ui::Release();
    }
    Frames();
    // Both taps were queued before any frame ran, yet one frame handles just the first. The second
    // then finds Over gone and reaches the button beneath.
    EXPECT_THAT(Clicks, ElementsAre("Over"));
    Frames();
    EXPECT_THAT(Clicks, ElementsAre("Over", "Under"));
}

TEST_F(UiInput, ASmallButtonHasAFingertipOfRoomButNotItsNeighboursFace) {
    Show(R"({"name": "Back", "rect": {"anchor": "stretch"}, "components": {"Button": {}}},
            {"name": "Left", "rect": {"pos": [-50, 0], "size": 40}, "components": {"Button": {}}},
            {"name": "Right", "rect": {"size": 40}, "components": {"Button": {}}})");
    // The face of Right ends at 20, so this point is 35 outside it on both axes and still counts,
    // even against Back, which covers the screen.
    EXPECT_EQ(Tap({55, 55}), "Right");
    // 45 outside is too far.
    EXPECT_EQ(Tap({65, 0}), "Back");
    // Within reach of Right, which comes later, but on the face of Left, and the face wins.
    EXPECT_EQ(Tap({-40, 0}), "Left");
}

TEST_F(UiInput, GroupsAndDisabledButtonsSwallowOrPassFingersAndElementsAgree) {
    Show(R"({"name": "Under", "rect": {"size": 200}, "components": {"Button": {}}},
            {"name": "Group", "rect": {}, "components": {"CanvasGroup": {}}, "children": [
              {"name": "Over", "rect": {"size": 200}, "components": {"Button": {}}}]},
            {"name": "Decoration", "rect": {"size": 200}, "components": {"Image": {}}})");
    struct Case {
        bool Blocks, GroupInteractable, ButtonInteractable;
        std::string Answer;
    };
    // A group that does not block lets the finger through to Under. One that blocks but is not
    // interactable swallows it, as does a disabled button, so the answer is empty. Decoration lies
    // over both buttons and affects neither.
    for (const Case& c : {Case{true, true, true, "Over"}, Case{false, true, true, "Under"},
                          Case{true, false, true, ""}, Case{true, true, false, ""}}) {
        Named("Group").Get<CanvasGroup>()->Blocks = c.Blocks;
        Named("Group").Get<CanvasGroup>()->Interactable = c.GroupInteractable;
        Named("Over").Get<Button>()->Interactable = c.ButtonInteractable;
        EXPECT_EQ(Tap({0, 0}), c.Answer);
        // The image without a button is not listed. Where the touch is swallowed, Under must not
        // be reported as tappable either, since Over covers it.
        ASSERT_EQ(Ui::Elements().size(), 2u);
        for (const UiElement& element : Ui::Elements())
            EXPECT_EQ(element.Tappable, element.Target->Name() == c.Answer);
    }
}

TEST_F(UiInput, CanvasesSortByLayerThenOrderAndNeverBeneathTheirParent) {
    Show(R"({"name": "Overlay", "rect": {}, "components": {"Button": {}, "Canvas": {"layer": "Overlay"}}},
            {"name": "Panel", "rect": {}, "components": {"Button": {}, "Canvas": {"layer": "TopestLayer", "order": 5}},
             "children": [{"name": "Nested", "rect": {}, "components": {"Button": {}, "Canvas": {"order": 1}}}]},
            {"name": "High", "rect": {}, "components": {"Button": {}, "Canvas": {"order": 9000}}},
            {"name": "Plain", "rect": {}, "components": {"Button": {}, "Canvas": {}}})");
    // Each round taps the front canvas and hides it to expose the next. Panel with order 5 beats
    // High with 9000 because its layer comes first, and Nested stays above its parent despite the
    // lower order.
    for (const char* front : {"Overlay", "Nested", "Panel", "High", "Plain"}) {
        EXPECT_EQ(Tap({0, 0}), front);
        Named(front).SetActive(false);
    }
}

TEST_F(UiInput, AListScrollsFromItsButtonsGlidesAndSpringsBack) {
    Show(kList);
    const ScrollView& list = *Named("List").Get<ScrollView>();
    EXPECT_EQ(Tap({0, -400}), "") << "masked";

    // Begins on First, but the movement turns the press into a scroll, so no click follows. It
    // covers 160 of the 1600 units.
    Drag({0, -150}, {0, 10}, 8);
    EXPECT_THAT(Clicks, IsEmpty());
    Frames(300);
    EXPECT_GT(list.NormalizedPosition(), 0.2f) << "the finger alone moved it by a tenth";
    EXPECT_LT(list.NormalizedPosition(), 0.6f);

    // Pulls the list down past its start, which gives a negative position until it springs back.
    Drag({0, 150}, {0, -3000}, 5);
    EXPECT_LT(list.NormalizedPosition(), 0);
    Frames(90);
    EXPECT_NEAR(list.NormalizedPosition(), 0, 1e-4f);
}

TEST_F(UiInput, ALiftedItemEscapesItsListsMaskAndDoesNotScrollIt) {
    Show(kList);
    // Overriding the sorting lifts Second out of the mask, so it can be touched below the window.
    Named("Second").Add<Canvas>().OverrideSorting = true;
    Drag({0, -500}, {0, -300}, 5);
    // Both ends of the drag lie on Second. As the list does not take over the gesture, it remains
    // a click and the item stays at -400.
    EXPECT_THAT(Clicks, ElementsAre("Second"));
    EXPECT_THAT(PlaceOf("Second"), IsAt(0, -400));

    Named("List").Get<ScrollView>()->Reveal(Named("Second"));
    // The item is as high as the window, so revealing it means scrolling by 400 until the centres
    // match.
    EXPECT_THAT(PlaceOf("Second"), IsAt(0, 0));
}

TEST_F(UiInput, AHorizontalPositionRunsFromTheLeftEndToTheRight) {
    Show(R"({"name": "Pages", "rect": {"size": 400},
             "components": {"ScrollView": {"content": "Content", "direction": "horizontal", "inertia": false}},
             "children": [{"name": "Content", "rect": {"size": [1200, 400]}}]})");
    ScrollView& pages = *Named("Pages").Get<ScrollView>();
    pages.SetNormalizedPosition(0);
    // The content is 1200 wide in a window of 400. With its left end at -200 its centre is at 400.
    EXPECT_THAT(PlaceOf("Content"), IsAt(400, 0));
    Drag({100, 0}, {-100, 0}, 4);
    Frames(30);
    // 200 of the 800 units that can be scrolled. Without inertia the extra frames add nothing.
    EXPECT_NEAR(pages.NormalizedPosition(), 0.25f, 1e-3f);
}

TEST_F(UiInput, TogglesOfAGroupAreExclusiveAndOneStaysOn) {
    Show(R"({"rect": {}, "components": {"ToggleGroup": {}}, "children": [
              {"name": "A", "rect": {"pos": [-200, 0]}, "components": {"Toggle": {"isOn": true, "onLook": "Lit"}},
               "children": [{"name": "Lit"}]},
              {"name": "B", "rect": {"pos": [200, 0]}, "components": {"Toggle": {}}}]})");
    std::string heard;
    for (const char* name : {"A", "B"})
        Named(name).Get<Toggle>()->AddListener(
            [&heard, name](bool on) { heard += name + std::string(on ? "+" : "-"); });
    Tap({200, 0});
    Tap({200, 0});
    // The old toggle is switched off before the new one goes on. Tapping the one that is already
    // on leaves it on but calls its listener again.
    EXPECT_EQ(heard, "A-B+B+");
    EXPECT_FALSE(Named("Lit").ActiveSelf());
}

} // namespace
} // namespace Kavren
