/*
 * Checks where the UI layout puts things, by building small trees from JSON, running frames and
 * comparing places and sizes in reference pixels. Expected places are measured from the screen's
 * centre, with y upwards. After a change to the screen, a node or a text, a test must run a frame
 * before it measures again.
 */
#include "platform/ui/ui_fixture.h"

#include "platform/ui/text.h"

namespace Kavren {
namespace {

using UiLayout = UiFixture;

TEST_F(UiLayout, TheCanvasFollowsTheScreenAndAgreesWithTheUiCamera) {
    Show(R"({"name": "Corner", "rect": {"anchor": "top-right"}},
            {"rect": {}, "components": {"SafeArea": {}}, "children": [{"name": "Safe", "rect": {"anchor": "top"}}]})");
    // The safe area ends 1200 pixels up, 570 above the centre at 630. At half a pixel per
    // reference pixel that is 1140.
    Screen::Set({540, 1260}, {{0, 0}, {540, 1200}});
    Frames();
    EXPECT_THAT(PlaceOf("Corner"), IsAt(540, 1260));
    EXPECT_THAT(PlaceOf("Safe"), IsAt(0, 1140));

    Camera& camera = Node::Create("UiCamera").Add<Camera>();
    camera.Orthographic = true;
    EXPECT_THAT(Vec2(camera.WorldToScreen(Named("Safe").Position())), IsAt(270, 1200));
    camera.GetNode().Destroy();
}

TEST_F(UiLayout, ARowPlacesItsActiveChildrenAndFollowsChanges) {
    Show(R"({"rect": {"size": [600, 200]},
             "components": {"RowLayout": {"spacing": 20, "padding": [10, 0, 0, 5], "align": "bottom-left"}},
             "children": [{"name": "Back", "rect": {}, "components": {"IgnoreLayout": {}}},
                          {"name": "A", "rect": {"size": [100, 40]}},
                          {"name": "B", "rect": {"size": [50, 80], "pivot": [0, 0]}}]})");
    EXPECT_THAT(PlaceOf("Back"), IsAt(0, 0));
    // The left edge is -300, so padding and half of A's width give -300 + 10 + 50 = -240. B's
    // pivot is its own corner, so it starts at -290 + 100 + 20 = -170.
    EXPECT_THAT(PlaceOf("A"), IsAt(-240, -75));
    EXPECT_THAT(PlaceOf("B"), IsAt(-170, -95));
    Named("A").SetActive(false);
    Frames();
    EXPECT_THAT(PlaceOf("B"), IsAt(-290, -95));
}

TEST_F(UiLayout, AGridWrapsAndGrowsWithItsItems) {
    Show(R"({"name": "Grid", "rect": {"size": [330, 0], "pivot": [0, 1]},
             "components": {"GridLayout": {"cell": 100, "spacing": 15, "fit": "height"}},
             "children": [{"name": "Item", "rect": {}}]})");
    EXPECT_THAT(SizeOf("Grid"), IsAt(330, 100));
    for (const char* name : {"Second", "Third", "Fourth"})
        Named("Item").Clone(&Named("Grid")).SetName(name);
    Frames();
    // Three cells and two gaps fill the width exactly: 3 * 100 + 2 * 15 = 330. The fourth item
    // wraps, centred at -(100 + 15 + 50) = -165.
    EXPECT_THAT(PlaceOf("Third"), IsAt(280, -50));
    EXPECT_THAT(PlaceOf("Fourth"), IsAt(50, -165));
    EXPECT_THAT(SizeOf("Grid"), IsAt(330, 215));
}

TEST_F(UiLayout, NestedLayoutsAroundAWrappedTextSettleInOneFrame) {
    Show(R"({"name": "Outer", "rect": {"size": [300, 0]},
             "components": {"ColumnLayout": {"stretch": true, "fit": "height", "padding": 10}},
             "children": [{"rect": {}, "components": {"ColumnLayout": {"stretch": true, "fit": "height"}},
               "children": [{"name": "Words", "rect": {},
                             "components": {"Text": {"text": "Marvellous", "fit": "height"}}}]}]})");
    const float line = SizeOf("Words").y;
    EXPECT_THAT(SizeOf("Outer"), IsAt(300, line + 20));
    Named("Words").Get<Text>()->SetText("Marvellous marvellous marvellous");
    Frames();
    // The words must be too long to share a line, so three words make three lines.
    EXPECT_THAT(SizeOf("Outer"), IsAt(300, 3 * line + 20));
}

} // namespace
} // namespace Kavren
