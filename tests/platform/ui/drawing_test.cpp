/*
 * Elements are described in JSON, drawn into a list of quads, and judged by the extent, texture
 * coordinates and colours of those quads. Drawn reflects the components as they are at the call,
 * so a test can change a field and draw again. The last test calls the text layout directly and
 * needs no scene.
 */
#include "platform/ui/ui_fixture.h"

#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Kavren {
namespace {

using UiDrawing = UiFixture;

/// In reference pixels from the screen's centre.
Rect Extent(const UiDrawList& list) {
    // Starts inside out so that the first corner sets both bounds. An empty list returns this
    // inverted rectangle.
    Rect extent{Vec2(1e6f), Vec2(-1e6f)};
    for (const UiQuad& quad : list) {
        for (const UiVertex& corner : quad.Corners) {
            const Vec2 point = (corner.Position - Screen::Size() * 0.5f) / Screen::PixelsPerReference();
            extent = {glm::min(extent.Min, point), glm::max(extent.Max, point)};
        }
    }
    return extent;
}

TEST_F(UiDrawing, AFilledBarKeepsItsEndAndAPlainPictureIsCutOff) {
    Show(R"({"name": "Bar", "rect": {"size": [400, 60]},
             "components": {"Image": {"sprite": "kit/bar_fill", "amount": 0.25}}})");
    Image& image = *Named("Bar").Get<Image>();
    // Nine quads are the slices of the picture. A quarter of 400 is 100, so the bar ends at -200 +
    // 100 = -100, and its last slice still reaches the picture's right edge.
    EXPECT_EQ(Drawn().size(), 9u);
    EXPECT_THAT(Extent(Drawn()).Max, IsAt(-100, 30));
    EXPECT_FLOAT_EQ(Drawn().back().Corners[2].Uv.x, image.Picture->Uv.Max.x);

    image.Picture = Sprite::Find("kit/circle");
    image.FillAmount = 0.5f;
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_THAT(Extent(Drawn()).Max, IsAt(0, 30));
    // The single quad is cut instead of squeezed: half the width shows half the picture.
    EXPECT_FLOAT_EQ(Drawn()[0].Corners[2].Uv.x, image.Picture->Uv.Center().x);

    // NaN is false in any ordered comparison, so a check for amounts of zero or less would not
    // catch it.
    for (const float empty : {0.f, -1.f, NAN}) {
        image.FillAmount = empty;
        EXPECT_TRUE(Drawn().empty());
    }
}

TEST_F(UiDrawing, ARadialFillRunsClockwiseFromTheTop) {
    Show(R"({"rect": {"size": 200}, "components": {"Image": {"fill": "radial", "amount": 0.375}}})");
    // 0.375 of a turn is 135 degrees, which runs from the top through the right side to the lower
    // right corner. Counter-clockwise it would reach negative x.
    EXPECT_THAT(Extent(Drawn()).Min, IsAt(0, -100));
    EXPECT_THAT(Extent(Drawn()).Max, IsAt(100, 100));
}

TEST_F(UiDrawing, GroupsFadeAndMasksClipWhatIsBelowThem) {
    Show(R"({"rect": {"size": 200}, "components": {"Mask": {}, "CanvasGroup": {"alpha": 0.5}}, "children": [
              {"rect": {"size": 600}, "components": {"CanvasGroup": {"alpha": 0.5}, "Image": {}}},
              {"rect": {"pos": [300, 0]}, "components": {"Image": {}}}]})");
    const UiDrawList list = Drawn();
    // The second child spans 250 to 350 across, outside the mask's edge at 100, and is left out
    // altogether.
    ASSERT_EQ(list.size(), 1u);
    // The parent's 0.5 and the child's own 0.5 multiply.
    EXPECT_FLOAT_EQ(list[0].Corners[0].Color.a, 0.25f);
    // Clips are in screen pixels, unlike the result of Extent.
    EXPECT_THAT(list[0].Clip.Min, IsAt(220, 430));
}

TEST_F(UiDrawing, AButtonSinksUnderTheFingerAndRisesWhenItSlidesOff) {
    Show(R"({"rect": {"size": 200}, "components": {"Image": {}, "Button": {}}})");
    Ui::Press(OnScreen({0, 0}));
    Frames();
    EXPECT_LT(Extent(Drawn()).Max.y, 95);
    Ui::Move(OnScreen({300, 0}));
    Frames();
    // The finger is still down. Leaving the button is enough to bring back its full size.
    EXPECT_THAT(Extent(Drawn()).Max, IsAt(100, 100));
}

TEST_F(UiDrawing, ColourRunsColourTheirLettersAndOtherTagsAreText) {
    Show(R"({"name": "Line", "rect": {"size": [900, 100]}, "components": {"Text": {"outline": false}}})");
    Named("Line").Get<Text>()->SetText("a<color=#FF0000FF> c</color>b<color=x>");
    const UiDrawList list = Drawn();
    // The letters a, c and b plus the nine characters of the unknown tag. The space has no quad,
    // so index 1 is the red c.
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0].Corners[0].Color, kWhite);
    EXPECT_EQ(list[1].Corners[0].Color, kRed);
    EXPECT_EQ(list[2].Corners[0].Color, kWhite);
    EXPECT_EQ(Ui::Elements().at(0).Content, "a cb<color=x>");
}

TEST_F(UiDrawing, AMissingGlyphIsLoggedOnceEvenIfNeverDrawn) {
    Show(R"({"name": "Line", "rect": {}, "components": {"Text": {}}})");
    std::vector<std::string> errors;
    Log::SetSink([&](LogKind, std::string_view text) { errors.emplace_back(text); });
    Named("Line").Get<Text>()->SetText("\U0001F409\U0001F409 broken \xE2\x86");
    // The sink refers to the local vector and must be removed before that goes out of scope.
    Log::SetSink(nullptr);
    // The repeated character is reported once and the cut-off UTF-8 sequence at the end not at
    // all. Nothing was drawn, so SetText does the check.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("U+1F409")));
}

TEST(TextLayout, AnyTextShrinksIntoItsRoomWithWholeWords) {
    const Vec2 room(200, 90);
    for (const char* text : {"Ok", "Incomprehensibilities", "one\ntwo\nthree\nfour",
                             "A long description that could never fit at the size it was given"}) {
        const TextBlock block = FitText(text, {60, room.x}, room);
        EXPECT_FALSE(block.BrokeWord) << text;
        EXPECT_LE(block.Size.x, room.x) << text;
        // The height may exceed the room by a fraction of a line.
        EXPECT_LE(block.Size.y, room.y + block.FontSize * 0.3f) << text;
        // Only the short text keeps the requested size of 60. The comparison goes through
        // std::string because two char pointers would compare addresses.
        EXPECT_EQ(block.FontSize == 60, text == std::string("Ok")) << text;
    }
}

} // namespace
} // namespace Kavren
