/*
 * Checks the two bakes that end in images: the atlas of pictures and the font of glyphs. The tests
 * write small sources, bake them, then use the baked JSON to find rectangles in the baked PNG and
 * look at single pixels there. Positions are taken from the JSON because the packing may change.
 * The error tests compare the reported file and, where there is one, the line.
 */
#include "bake/bake_fixture.h"
#include "bake/pictures/atlas.h"
#include "bake/pictures/bitmap.h"
#include "bake/texts/font.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Kavren::Bake {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using BakePictures = BakeFixture;
using BakeGlyphs = BakeFixture;

/// A square picture whose left half is orange and whose right half is clear.
std::string HalfOrange(int side, const std::string& slice) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"
        data-slice="{1}"><rect width="50%" height="100%" fill="#ff8000"/></svg>)",
                       side, slice);
}

TEST_F(BakePictures, SpritesHaveExtrudedEdgesAndColourUnderTheirClearParts) {
    Write("pictures/kit/half.svg", HalfOrange(8, "1 2 3 4"));
    ASSERT_EQ(Errors(BakeAtlas), "");
    nlohmann::json sprite = nlohmann::json::parse(Baked("Atlases/atlas.json"))["sprites"]["kit/half"];
    EXPECT_EQ(sprite["slice"], nlohmann::json({1, 2, 3, 4}));

    const Bitmap page = Bitmap::FromPng(Baked("Atlases/0.png"));
    const auto pixel = [&](int x, int y) {
        const std::uint8_t* rgba =
            page.At(sprite["rect"][0].get<int>() + x, sprite["rect"][1].get<int>() + y);
        return std::vector<int>(rgba, rgba + 4);
    };
    // In a picture of 8, columns 0 to 3 are orange and 4 is the first clear one. It must keep the
    // orange under an alpha of 0, or smooth sampling would blend a foreign colour into the edge.
    // The point (-2, -2) is outside the rectangle and shows the corner repeated two pixels
    // outwards.
    EXPECT_THAT(pixel(3, 0), ElementsAre(255, 128, 0, 255));
    EXPECT_THAT(pixel(4, 0), ElementsAre(255, 128, 0, 0));
    EXPECT_THAT(pixel(-2, -2), ElementsAre(255, 128, 0, 255));
}

TEST_F(BakePictures, WhatDoesNotFitGoesOnAnotherPage) {
    // Each picture is small enough to be accepted, but the two are too large to share a page.
    // Which of them comes first is left open.
    Write("pictures/a.svg", HalfOrange(1030, "0 0 0 0"));
    Write("pictures/b.svg", HalfOrange(1030, "0 0 0 0"));
    ASSERT_EQ(Errors(BakeAtlas), "");
    nlohmann::json atlas = nlohmann::json::parse(Baked("Atlases/atlas.json"));
    EXPECT_EQ(atlas["pages"], nlohmann::json({"0.png", "1.png"}));
    EXPECT_NE(atlas["sprites"]["a"]["page"], atlas["sprites"]["b"]["page"]);
}

TEST_F(BakePictures, NamesTheFileOfAFault) {
    // The margins 5 and 5 belong to opposite edges and add up to 10, more than the side of 8. The
    // file that is no SVG has no line to name, because the converter reports it.
    const std::pair<std::string, std::string> cases[] = {
        {"<svg", ": rsvg-convert failed"},
        {HalfOrange(2048, "0 0 0 0"), ": a picture can be at most"},
        {HalfOrange(8, "1 2 3"), ":2: data-slice must be four"},
        {HalfOrange(8, "5 0 5 0"), ":2: the margins of data-slice overlap"},
    };
    for (const auto& [svg, error] : cases) {
        Write("pictures/a.svg", svg);
        EXPECT_THAT(Errors(BakeAtlas), StartsWith("content/pictures/a.svg" + error));
    }
}

TEST_F(BakeGlyphs, CoverTheContentAndTheLiteralsOfTheCode) {
    // The entity is the full-width colon, so the text must be decoded before its characters are
    // collected.
    Write("texts/Default.xml", "未 &#xFF1A;");
    // The doubled backslashes leave an escape in the written code, which has to be read as the
    // arrow. The accented letter stands only in a comment and must not get a glyph.
    WriteFile(m_Options.code / "a.cpp", "auto up = \"\\u2191\"; // é");
    ASSERT_EQ(Errors(BakeFont), "");
    nlohmann::json glyphs = nlohmann::json::parse(Baked("Fonts/font.json"))["glyphs"];
    // The keys are code points in decimal. Neither A nor ~ occurs in the two sources above, so
    // plain ASCII must be covered without being asked for.
    for (const char32_t character : std::u32string_view(U"A~未：↑"))
        EXPECT_GT(glyphs[std::to_string(character)]["rect"][2], 0) << static_cast<int>(character);
    EXPECT_FALSE(glyphs.contains(std::to_string(U'é')));

    // The stroke of "l" is inside the edge, and the field has run out at the rim of its rectangle.
    const std::vector<int> rect = glyphs[std::to_string('l')]["rect"];
    const Bitmap field = Bitmap::FromPng(Baked("Fonts/font.png"));
    EXPECT_GT(*field.At(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2), 128);
    EXPECT_EQ(*field.At(rect[0], rect[1] + rect[3] / 2), 0);
}

TEST_F(BakeGlyphs, RefuseACharacterThatNoFontHas) {
    Write("tables/Skill.tsv", "Id\n\U0001F9A9");
    EXPECT_EQ(Errors(BakeFont), "content/tables/Skill.tsv:2: no font has a glyph for U+1F9A9\n");
    // The byte E9 opens a sequence of three bytes in UTF-8, but a space follows it.
    Write("tables/Skill.tsv", "caf\xE9 noir");
    EXPECT_EQ(Errors(BakeFont), "content/tables/Skill.tsv:1: this is not UTF-8\n");
}

} // namespace
} // namespace Kavren::Bake
